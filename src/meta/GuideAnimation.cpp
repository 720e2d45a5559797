#include "meta/GuideAnimation.h"

#include "platform/anim/LoopType.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenSequence.h"
#include "platform/anim/Tweens.h"

namespace {

void ShowAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
  for (const auto& ref : objects) {
    if (platform::GameObject* object = ref.get()) object->SetActive(shown);
  }
}

}  // namespace

void GuideAnimation::OnEnable() {
  // A showing starts afresh: what an earlier one left running ends where it was going.
  platform::DOComplete(transform());
  platform::DOKill(transform());
  if (bounceOnShow) LaunchBounceOnShow();
  if (breathAni) LaunchBreathOnShow();
}

// Scaled up from nothing, then held still twice the still time before the entrance's own
// objects go.
void GuideAnimation::LaunchBounceOnShow() {
  isFreeze = true;
  ShowAll(showBeforeBounceObj, true);
  transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  platform::Tweens::Sequence(&transform())
      .Append(platform::DOScale(transform(), 1.0f, m_bounceDuration))
      .AppendCallback([this] {
        if (bounceOnShowCallBack) bounceOnShowCallBack();
      })
      .AppendInterval(2.0f * m_bounceStillDuration)
      .AppendCallback([this] {
        ShowAll(hideAfterBounceObj, false);
        isFreeze = false;
        if (bounceOnShowStillCallBack) bounceOnShowStillCallBack();
      });
}

// From the scale it has towards 0.3, over and over, each time from the start again.
void GuideAnimation::LaunchBreathOnShow() {
  platform::DOScale(transform(), 0.3f, m_breathDuration).SetLoops(-1, platform::LoopType::Restart);
}

void GuideAnimation::OnClickMask() {
  if (!isFreeze) Hide();
}

void GuideAnimation::Hide() {
  transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  ShowAll(clickToHideObj, false);
}
