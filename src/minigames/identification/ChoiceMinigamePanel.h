#pragma once
// The choice's screen: the model evidence under the title, and the candidates as buttons,
// each with its owner's portrait. A tap on a candidate (ignored while the screen fades) marks
// it with an effect and tells the listeners whether it matches. The player cannot back out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class ChoiceMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
  // Shown when the step's title is empty.
  static constexpr const char* kDefaultTitle = "Choose the right one";

  // A candidate was tapped: true when it matches the model.
  static inline platform::Static<platform::Event<bool>> onChoiceDone{};

  // set by content
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_choices;
  std::vector<platform::Ref<platform::Image>> m_supsects;  // one portrait per candidate
  platform::Ref<platform::Image> m_model;
  platform::Ref<platform::Text> m_titleText;
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  std::shared_ptr<platform::Prefab> m_choiceFX;

  void Start() override;
  void Init(int32_t trueIndex, const Sprites& data, const std::string& title, const Sprites& suspects);
  void ValidateChoice(int32_t index);
  bool OnBackAction() override { return false; }

  int32_t trueChoiceIndex() const { return m_trueChoiceIndex; }

 private:
  int32_t m_trueChoiceIndex = 0;
};
