#pragma once
// The line-up's screen: the clues of the case on cards, and the suspects as a row of
// buttons. A tap on a suspect (ignored while the screen fades) marks the choice with an
// effect and tells the listeners whether it was the guilty one. The player cannot back out.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class LineUpMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // A suspect was tapped: true when it was the guilty one.
  static inline platform::Static<platform::Event<bool>> onCulpritFound{};

  // set by content
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_suspects;
  std::vector<platform::Ref<platform::Image>> m_clues;  // at least as many as the step has clues
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  std::shared_ptr<platform::Prefab> m_choiceFX;

  void Start() override;
  void Init(int32_t trueCulpritIndex, const std::vector<std::shared_ptr<platform::Sprite>>& clues);
  void OnClickCulprit(int32_t index);
  bool OnBackAction() override { return false; }

  int32_t culprit() const { return m_culprit; }

 private:
  int32_t m_culprit = 0;
};
