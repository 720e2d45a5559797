#include "meta/RatingPopup.h"

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "meta/RateUsAlertAdapter.h"
#include "platform/anim/Ease.h"
#include "platform/anim/LoopType.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

namespace {

void ShowObject(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void RatingPopup::Awake() { AttachButtons(true); }

void RatingPopup::OnDestroy() {
  AttachButtons(false);
  KillStars();
}

void RatingPopup::Start() {
  m_stars.clear();
  if (platform::Transform* top = m_topLayout.get()) {
    for (platform::Transform* star : top->children()) m_stars.push_back(star);
  }
}

void RatingPopup::AttachButtons(bool attach) {
  struct Wire {
    platform::Ref<Tarvel::UI::PushButton> button;
    void (RatingPopup::*handler)();
  };
  const Wire wires[] = {{m_yesLikeButton, &RatingPopup::OpenRatePanel},
                        {m_noLikeButton, &RatingPopup::OnNoLike},
                        {m_yesRateButton, &RatingPopup::OnYesRate},
                        {m_noRateButton, &RatingPopup::OnNoRate}};
  for (const Wire& wire : wires) {
    Tarvel::UI::PushButton* button = wire.button.get();
    if (!button) continue;
    if (attach) {
      button->onClick.Add(this, wire.handler);
    } else {
      button->onClick.Remove(this, wire.handler);
    }
  }
}

void RatingPopup::OnEnable() {
  AUIPopup::OnEnable();
  m_answered = false;
  ShowObject(m_likeLayout, true);
  ShowObject(m_rateLayout, false);
  if (platform::ParticleSystem* particles = m_likeParticles.get()) {
    particles->gameObject().SetActive(true);
    particles->Play();
  }
}

void RatingPopup::OnDisable() {
  KillStars();
  AUIPopup::OnDisable();
}

void RatingPopup::OnClose() {
  if (m_answered) return;
  m_closing = true;
  OnBackAction();
  m_closing = false;
}

bool RatingPopup::onRateStep() const {
  const platform::GameObject* rate = m_rateLayout.get();
  return rate && rate->activeSelf();
}

void RatingPopup::OpenRatePanel() {
  ShowObject(m_likeLayout, false);
  ShowObject(m_rateLayout, true);
  if (platform::ParticleSystem* particles = m_likeParticles.get()) particles->Stop();
  KillStars();
  seq = platform::Tweens::Sequence(this);
  for (size_t k = 0; k < m_stars.size(); ++k) {
    platform::Transform& star = *m_stars[k];
    const float at = static_cast<float>(k) * kStarStagger;
    seq.Insert(at, platform::DOScale(star, 0.0f, kStarShrink));
    seq.Insert(at + kStarShrink,
               platform::DOScale(star, 1.0f, kStarGrow).SetEase(platform::Ease::OutElastic, kStarAmplitude));
  }
  seq.AppendInterval(kStarPause);
  seq.SetLoops(-1, platform::LoopType::Restart);
}

void RatingPopup::YesRateButtonPressed() {
  if (GameDatas* datas = ApplicationManager::datas()) datas->rateboxShown(datas->rateboxShown() + 1);
}

bool RatingPopup::OnBackAction() {
  if (RateUsAlertAdapter* adapter = m_alertAdapter.get()) {
    if (onRateStep()) {
      adapter->InvokeNeutralButton();
    } else {
      adapter->InvokeNegativeButton();
    }
  }
  return false;
}

void RatingPopup::OnNoLike() {
  if (RateUsAlertAdapter* adapter = m_alertAdapter.get()) adapter->InvokeNegativeButton();
}

void RatingPopup::OnNoRate() {
  if (RateUsAlertAdapter* adapter = m_alertAdapter.get()) adapter->InvokeNeutralButton();
}

// A yes on the rate step is counted, then the package rates.
void RatingPopup::OnYesRate() {
  YesRateButtonPressed();
  if (RateUsAlertAdapter* adapter = m_alertAdapter.get()) adapter->InvokePositiveButton();
}

void RatingPopup::KillStars() {
  if (seq) {
    seq.Complete();
    seq.Kill();
  }
  seq = {};
}

}  // namespace Tarvel::Scene::MainScene::UI
