#pragma once
// The analyse DNA minigame's screen: the recipe as a column of three coloured bands, one
// button per liquid (each press pours one drop of it), a retry button that empties the
// tube, and the suspect's face revealed once the analysis is done.
//
// A press does nothing while the screen fades, once the step has its result, or while the
// tube is being emptied; the manager listens to what the panel lets through.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class AnalyseDNAMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr float kRevealDelaySeconds = 2.5f;

  static inline platform::Static<platform::Event<int32_t>> onColorButtonClicked{};
  static inline platform::Static<platform::Event<>> onRetryButtonClicked{};

  // set by content
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_colorsButtons;
  std::vector<platform::Ref<platform::Image>> m_colorsButtonsInnerImage;  // the buttons' swatches
  platform::Ref<Tarvel::UI::PushButton> m_retryButton;
  platform::Ref<platform::RectTransform> m_liquidImagesContainer;  // the recipe column
  std::array<platform::Ref<platform::RectTransform>, 3> m_liquidImagesRectT{};
  std::array<platform::Ref<platform::Image>, 3> m_liquidImages{};
  platform::Ref<platform::Image> m_revealImage;
  platform::Ref<platform::Animator> m_revealAnimator;  // its object stays off until the reveal
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the recipe: band i in colorsToUse[i], from the top of band i - 1 up to
  // liquidHeights[i] of the column.
  void Init(const std::array<platform::Color, 3>& colorsToUse, const std::array<float, 3>& liquidHeights,
            std::shared_ptr<platform::Sprite> revealSprite);
  void OnClickColorButton(int32_t index);
  void OnRetryButtonClick();
  void OnEmptyingFinished();
  // The step goes on after a second chance: from an empty tube.
  void OnSecondChanceGranted();
  // The face appears a while after the win.
  void StartRevealDelay();
  bool OnBackAction() override { return false; }

  bool isEmptying() const { return m_emptying; }

 private:
  platform::Coroutine RevealDelay();

  bool m_emptying = false;
};
