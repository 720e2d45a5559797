/*
 * Pays out a gem amount through one of two buttons and animates the figures around it. Init stores
 * the amount and starts two coroutines side by side, one counting the doubled reward up, the other
 * bringing in the collect button late. A press locks both buttons; the currency is added before
 * CountDown starts, for the video button once the video has succeeded, so CountDown only empties
 * the label and leads to the hide and Close. Both payouts come from m_gemToEarn, and
 * m_stopNoThxBtnAppearance lets a press on the video button cancel the late appearance.
 */
#include "meta/GemPopUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

namespace {

// Half-way values go to the even neighbour, as the counters of every reward do.
int64_t RoundToEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

std::string Amount(float value) { return std::to_string(static_cast<int64_t>(value)); }

void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void ShowButton(Tarvel::UI::PushButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void GemPopUp::Awake() {
  AClosablePopup::Awake();
  if (Tarvel::UI::PushButton* rv = m_RVGemBtn.get()) {
    rv->onClick.Add(this, &GemPopUp::OnClickRvGemBtn);
    rv->m_RVKey = Constant::gemPopup_x2;
  }
  if (Tarvel::UI::PushButton* normal = m_normalGemBtn.get()) normal->onClick.Add(this, &GemPopUp::OnClickNormalGemBtn);
}

void GemPopUp::OnDestroy() {
  if (Tarvel::UI::PushButton* rv = m_RVGemBtn.get()) rv->onClick.Remove(this, &GemPopUp::OnClickRvGemBtn);
  if (Tarvel::UI::PushButton* normal = m_normalGemBtn.get()) {
    normal->onClick.Remove(this, &GemPopUp::OnClickNormalGemBtn);
  }
  AClosablePopup::OnDestroy();
}

// Puts back what an earlier showing changed: both buttons take presses again, the collect button
// is hidden and old confetti is cleared before it replays.
void GemPopUp::Init(int32_t gemToEarn) {
  m_gemToEarn = static_cast<float>(gemToEarn);
  if (Tarvel::UI::PushButton* rv = m_RVGemBtn.get()) {
    rv->m_RVKey = Constant::gemPopup_x2;
    ShowButton(rv, true);
    rv->isInteractable(true);
  }
  if (Tarvel::UI::PushButton* normal = m_normalGemBtn.get()) {
    ShowButton(normal, false);
    normal->isInteractable(true);
  }
  if (platform::ParticleSystem* confetti = m_confettiPS.get()) {
    confetti->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    confetti->Play();
  }
  SetText(m_centerRewardTxt.get(), Amount(m_gemToEarn));
  SetText(m_normalGemTxt.get(), Amount(m_gemToEarn));
  StartCoroutine(CountUp(m_RVGemRewardTxt, 2.0f * m_gemToEarn, kCountUpTime));
  StartCoroutine(NoThanksAppearance());
}

// The label's Ref is taken by value because the coroutine goes on after Init has returned, and it
// is looked up anew for each write. With a target of 20 and a time of 0.75 seconds, 0.375 seconds
// in shows 10. A time of zero skips the loop and with it the division.
platform::Coroutine GemPopUp::CountUp(platform::Ref<platform::Text> text, float target, float time) {
  float elapsed = 0.0f;
  while (elapsed < time) {
    SetText(text.get(), std::to_string(RoundToEven(static_cast<double>(elapsed) / time * target)));
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  SetText(text.get(), Amount(target));
}

// The collect button comes a moment after the video one; a video chosen meanwhile keeps it
// back until that video has failed.
platform::Coroutine GemPopUp::NoThanksAppearance() {
  m_stopNoThxBtnAppearance = false;
  float waited = 0.0f;
  while (waited < kNoThanksDelay && !m_stopNoThxBtnAppearance) {
    co_await platform::NextFrame{};
    waited += platform::Time::deltaTime();
  }
  // The loop ends for either reason, so the flag is asked once more.
  if (!m_stopNoThxBtnAppearance) ShowButton(m_normalGemBtn.get(), true);
}

void GemPopUp::OnClickNormalGemBtn() {
  SetButtonsInteractable(false);
  // A negative amount is raised to zero first, as converting a negative float to an unsigned type
  // is undefined.
  ApplicationManager::AddHardCurrency(static_cast<uint64_t>(std::max(m_gemToEarn, 0.0f)), true);
  StartCoroutine(
      CountDown(m_decreaseNormalGoldTime, m_normalGemAutoScales, m_normalGemPS, m_normalGemTxt, m_gemToEarn));
}

void GemPopUp::OnClickRvGemBtn() {
  SetButtonsInteractable(false);
  m_stopNoThxBtnAppearance = true;
  // The result may come after the popup is gone, so the callback holds a Ref and asks it first.
  const platform::Ref<GemPopUp> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (GemPopUp* popup = self.get()) popup->OnRewardedVideoResult(success);
      },
      Constant::gemPopup_x2);
}

void GemPopUp::OnRewardedVideoResult(bool success) {
  // A failed video pays nothing and shows the collect button at once, even if its three seconds
  // are not over.
  if (!success) {
    ShowButton(m_normalGemBtn.get(), true);
    SetButtonsInteractable(true);
    return;
  }
  const float reward = 2.0f * m_gemToEarn;
  ApplicationManager::AddHardCurrency(static_cast<uint64_t>(std::max(reward, 0.0f)), true);
  StartCoroutine(CountDown(m_decreaseRVGoldTime, m_RVGemAutoScales, m_RVGemPS, m_RVGemRewardTxt, reward));
}

// The parameters are copies, so they last as long as the coroutine does. With an amount of 20 over
// one second, 0.25 seconds in shows 15.
platform::Coroutine GemPopUp::CountDown(float time, std::vector<platform::Ref<AutoScaleLoop>> pulses,
                                        platform::Ref<platform::ParticleSystem> particles,
                                        platform::Ref<platform::Text> text, float amount) {
  for (const auto& pulse : pulses) {
    if (AutoScaleLoop* loop = pulse.get()) loop->StartLoop();
  }
  if (particles) particles->Play();
  float elapsed = 0.0f;
  while (time - elapsed > 0.0f) {
    SetText(text.get(), std::to_string(RoundToEven(static_cast<double>(amount) * (time - elapsed) / time)));
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  for (const auto& pulse : pulses) {
    if (AutoScaleLoop* loop = pulse.get()) loop->StopLoop();
  }
  if (particles) particles->Stop();
  SetText(text.get(), "0");
  co_await platform::WaitForSeconds(1.0);
  // Without an animator nothing would report the end of the hiding, so the popup closes directly.
  if (platform::Animator* animator = m_animator.get()) {
    animator->SetTrigger("Hide");
  } else {
    OnHideFinishedAE();
  }
}

void GemPopUp::OnHideFinishedAE() { Close(); }

void GemPopUp::Close() {
  AClosablePopup::Close();
  gameObject().SetActive(false);
}

void GemPopUp::SetButtonsInteractable(bool interactable) {
  for (Tarvel::UI::PushButton* button : {m_RVGemBtn.get(), m_normalGemBtn.get()}) {
    if (button) button->isInteractable(interactable);
  }
}

}  // namespace Tarvel::Scene::MainScene::UI
