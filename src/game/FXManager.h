#pragma once
// The screen fader and the case's effects: covers and uncovers the screen for every change
// of screen, plays the found-evidence transitions between minigames, places the game camera
// and paces the repeated haptic pulses of a continuous gesture.
//
// The fader and the effects are animations made by content; their clips end by calling the
// three callbacks below (OnFadeInCompleteAE, OnFadeOutCompleteAE,
// OnEndMinigameAnimationCompletedAE). IsFading holds from a fade-in (or an effect) until the
// fade-out ends; menus and minigames ignore input meanwhile.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/device/Haptics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "services/Singleton.h"
#include "ui/Camera2DResizer.h"

class FXManager : public Singleton<FXManager> {
 public:
  // set by content
  platform::Ref<platform::Animator> m_camAnimator;  // on the game camera
  platform::Ref<Camera2DResizer> m_cam2DResizer;
  platform::Ref<platform::Animator> m_fadeAnimator;           // triggers "FadeIn", "FadeOut"
  platform::Ref<platform::Animator> m_evidenceFoundAnimator;  // trigger "Show" on each effect
  platform::Ref<platform::Animator> m_clueFoundAnimator;
  platform::Ref<platform::Animator> m_weaponFoundAnimator;
  platform::Ref<platform::Animator> m_convertToSuspectAnimator;
  platform::Ref<platform::Image> m_suspectSlot;
  platform::Ref<platform::Image> m_clueSlot;
  std::shared_ptr<platform::Prefab> m_sparkFx;
  platform::Ref<platform::ParticleSystem> m_moneyPS;

  // Actions run once, in registration order, when the screen is next fully covered.
  platform::OneShotEvent<> onFadeInFinished;

  static inline platform::Static<bool> IsFading{false};

  static FXManager* Instance() { return Singleton<FXManager>::Instance(); }

  // Covers the screen after `delay` seconds of game time. `isSlow` has no effect.
  void FadeIn(float delay, bool isSlow = false);
  // Uncovers the screen. `isSlow` has no effect.
  void FadeOut(bool isSlow = false);

  // The transitions between minigames; each ends by uncovering the screen on its own.
  void ClueFound();
  void WeaponFound();
  void EvidenceFound();
  void ConvertToSuspect(std::shared_ptr<platform::Sprite> suspect, std::shared_ptr<platform::Sprite> clue);

  // Puts the game camera at (x, y, -3): at once, or over 1 s.
  void SetCameraPos(const glm::vec3& newPos, bool useTween);
  // Called every frame of a continuous gesture: one pulse every `hapticTimer` seconds.
  void UpdateHapticTimer(platform::HapticImpact type);
  void SpawnUnlockSparkFx(const glm::vec3& pos);

  // Animation callbacks, called by the ends of the fader's and the effects' clips.
  void OnFadeInCompleteAE();
  void OnFadeOutCompleteAE();
  void OnEndMinigameAnimationCompletedAE();

 private:
  platform::Coroutine FadeInAfter(float delay);
  void ShowEffect(platform::Animator* animator);

  float m_currentHapticTime = 0.0f;
};
