#pragma once
// The case is lost: the culprit who got away, and a button back to the main panel (through
// a fade, with an interstitial on the way).
#include <cstdint>
#include <memory>

#include "channel/OriginAdsRect.h"
#include "data/CaseType.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

class LosePopup : public Tarvel::UI::AClosablePopup {
 public:
  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Hide"
  platform::Ref<platform::Image> m_character;
  platform::Ref<Tarvel::UI::PushButton> m_continueBtn;
  platform::Ref<OriginAdsRect> m_nativeAds;

  void Init(int32_t levelIndex, CaseType caseType);
  void Close() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The culprit of the case: the picture of its table row, or of the old level when those
  // are played.
  static std::shared_ptr<platform::Sprite> CulpritPicture(int32_t levelIndex, CaseType caseType);
  void OnContinueClicked();
  void CloseOnCover();
};
