#pragma once
// A hint object of a tutorial that pops in when it is shown (scaled up from nothing, held
// a moment, then the objects meant only for its entrance hidden) and may breathe after.
// A tap on the guide's overlay hides it unless it is still popping in.
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GuideAnimation : public platform::Behaviour {
 public:
  // set by content
  bool bounceOnShow = false;
  float m_bounceDuration = 1.5f;
  float m_bounceStillDuration = 1.5f;
  std::vector<platform::Ref<platform::GameObject>> showBeforeBounceObj;
  std::vector<platform::Ref<platform::GameObject>> hideAfterBounceObj;
  std::vector<platform::Ref<platform::GameObject>> clickToHideObj;
  bool breathAni = false;
  float m_breathDuration = 5.0f;
  std::function<void()> bounceOnShowCallBack;
  std::function<void()> bounceOnShowStillCallBack;

  // Popping in: a tap does not hide it meanwhile.
  bool isFreeze = false;

  void LaunchBounceOnShow();
  void LaunchBreathOnShow();
  void OnClickMask();
  void Hide();

  void OnEnable() override;
};
