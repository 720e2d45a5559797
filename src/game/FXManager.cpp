#include "game/FXManager.h"

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/CurrentSettings.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "ui/Vibration.h"

namespace {

// The camera's half-height after every full cover, whatever an effect zoomed it to.
constexpr float kCameraSize = 5.0f;
constexpr float kCameraZ = -3.0f;
constexpr float kCameraTweenTime = 1.0f;
// More than this many arrests on the rank gauge and the effects are followed by an ad.
constexpr uint64_t kInterstitialMinXp = 3;

}  // namespace

// ---- fades ----

void FXManager::FadeIn(float delay, bool /*isSlow*/) {
  IsFading = true;
  if (m_fadeAnimator) m_fadeAnimator->speed = 1.0f;
  StartCoroutine(FadeInAfter(delay));
}

platform::Coroutine FXManager::FadeInAfter(float delay) {
  co_await platform::WaitForSeconds{delay};
  if (m_fadeAnimator) m_fadeAnimator->SetTrigger("FadeIn");
}

void FXManager::FadeOut(bool /*isSlow*/) {
  if (!m_fadeAnimator) return;
  m_fadeAnimator->speed = 1.0f;
  m_fadeAnimator->SetTrigger("FadeOut");
}

void FXManager::OnFadeInCompleteAE() {
  if (m_camAnimator) m_camAnimator->SetEnabled(false);
  if (m_cam2DResizer) m_cam2DResizer->SetOrtographicSize(kCameraSize);
  onFadeInFinished.Invoke();
}

void FXManager::OnFadeOutCompleteAE() { IsFading = false; }

// ---- transition effects ----

void FXManager::ShowEffect(platform::Animator* animator) {
  IsFading = true;
  if (animator) animator->SetTrigger("Show");
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::transition, false);
}

void FXManager::ClueFound() { ShowEffect(m_clueFoundAnimator.get()); }

void FXManager::WeaponFound() { ShowEffect(m_weaponFoundAnimator.get()); }

void FXManager::EvidenceFound() { ShowEffect(m_evidenceFoundAnimator.get()); }

void FXManager::ConvertToSuspect(std::shared_ptr<platform::Sprite> suspect, std::shared_ptr<platform::Sprite> clue) {
  if (m_suspectSlot) m_suspectSlot->sprite = std::move(suspect);
  if (m_clueSlot) m_clueSlot->sprite = std::move(clue);
  ShowEffect(m_convertToSuspectAnimator.get());
}

void FXManager::OnEndMinigameAnimationCompletedAE() {
  FadeOut();
  GameDatas* datas = ApplicationManager::datas();
  if (datas && datas->xp() > kInterstitialMinXp) MainSceneManager::ShowInterstitial(Constant::game_in);
}

// ---- camera, haptics, sparks ----

void FXManager::SetCameraPos(const glm::vec3& newPos, bool useTween) {
  if (!m_camAnimator) return;
  platform::Transform& camera = m_camAnimator->transform();
  const glm::vec3 target(newPos.x, newPos.y, kCameraZ);
  if (useTween) {
    platform::DOMove(camera, target, kCameraTweenTime);
  } else {
    camera.SetPosition(target);
  }
}

void FXManager::UpdateHapticTimer(platform::HapticImpact type) {
  m_currentHapticTime += platform::Time::deltaTime();
  const float timer = CurrentSettings::Game().hapticTimer;
  if (m_currentHapticTime < timer) return;
  m_currentHapticTime -= timer;
  Vibration::Play(type);
}

void FXManager::SpawnUnlockSparkFx(const glm::vec3& pos) {
  if (m_sparkFx) platform::Instantiate(m_sparkFx, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
