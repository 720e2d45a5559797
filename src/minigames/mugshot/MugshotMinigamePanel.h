#pragma once
// The mugshot's screen: the objective, a small preview of the picture to rebuild cut into
// its five strips (a strip the step does not show is darkened), and the swipe hint.
#include <memory>
#include <string>
#include <vector>

#include "minigames/mugshot/MugshotType.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class MugshotMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr int kStripCount = 5;
  // A strip of the target the step keeps hidden from the preview.
  static constexpr platform::Color kHiddenPartColor{0.0f, 0.0f, 0.0f, 0.5f};

  // set by content
  platform::Ref<platform::Text> m_objectiveText;
  platform::Ref<platform::Image> m_cluePartTop;
  platform::Ref<platform::Image> m_cluePartMiddleTop;
  platform::Ref<platform::Image> m_cluePartMiddle;
  platform::Ref<platform::Image> m_cluePartMiddleBottom;
  platform::Ref<platform::Image> m_cluePartBottom;
  platform::Ref<platform::Image> m_previewBackground;
  std::vector<platform::Color> m_previewBackgroundColors;  // by MugshotType
  std::vector<platform::Color> m_previewColors;            // by MugshotType
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  platform::Ref<platform::GameObject> m_swipeGuide;

  void Init(const std::shared_ptr<platform::Sprite>& targetSprite, const std::string& objectiveText,
            const std::vector<bool>& activeParts, MugshotType mugshotType);
  void ShowGuide(bool toShow);
  // The player stays on the mugshot: back does nothing here.
  bool OnBackAction() override { return false; }

  // The preview strips, top to bottom.
  std::vector<platform::Image*> CluePartImages() const;
  MugshotType mugshotType() const { return m_mugshotType; }

 private:
  static platform::Color ColorFor(const std::vector<platform::Color>& colors, MugshotType type);

  MugshotType m_mugshotType = MugshotType::Face;
};
