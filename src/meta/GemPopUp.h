#pragma once
// The popup that pays the police station's hourly hard-currency income: the video button
// (twice the amount) shows at once, the plain collect button three seconds later unless the
// player went for the video. Either choice counts the amount down on its button, then the
// popup hides and closes itself; the station hears the close.
#include <cstdint>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "ui/AClosablePopup.h"
#include "ui/AutoScaleLoop.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class GemPopUp : public Tarvel::UI::AClosablePopup {
 public:
  // How long the video reward counts up, and the wait before the collect button shows.
  static constexpr float kCountUpTime = 0.75f;
  static constexpr float kNoThanksDelay = 3.0f;

  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Hide"; its end calls OnHideFinishedAE
  platform::Ref<platform::ParticleSystem> m_confettiPS;
  platform::Ref<platform::Text> m_centerRewardTxt;
  platform::Ref<Tarvel::UI::PushButton> m_RVGemBtn;
  platform::Ref<platform::Text> m_RVGemRewardTxt;
  platform::Ref<platform::ParticleSystem> m_RVGemPS;
  std::vector<platform::Ref<AutoScaleLoop>> m_RVGemAutoScales;
  platform::Ref<Tarvel::UI::PushButton> m_normalGemBtn;
  platform::Ref<platform::Text> m_normalGemTxt;
  platform::Ref<platform::ParticleSystem> m_normalGemPS;
  std::vector<platform::Ref<AutoScaleLoop>> m_normalGemAutoScales;
  float m_decreaseRVGoldTime = 1.0f;
  float m_decreaseNormalGoldTime = 0.7f;

  void Init(int32_t gemToEarn);
  void OnClickRvGemBtn();
  void OnClickNormalGemBtn();
  void OnHideFinishedAE();
  void Close() override;

  float gemToEarn() const { return m_gemToEarn; }

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Coroutine CountUp(platform::Ref<platform::Text> text, float target, float time);
  platform::Coroutine NoThanksAppearance();
  platform::Coroutine CountDown(float time, std::vector<platform::Ref<AutoScaleLoop>> pulses,
                                platform::Ref<platform::ParticleSystem> particles, platform::Ref<platform::Text> text,
                                float amount);
  void OnRewardedVideoResult(bool success);
  void SetButtonsInteractable(bool interactable);

  bool m_stopNoThxBtnAppearance = false;
  float m_gemToEarn = 0.0f;
};

}  // namespace Tarvel::Scene::MainScene::UI
