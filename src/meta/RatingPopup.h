#pragma once
// The rate-us dialog's look, in two steps: do you like the game, then rate it. The rate-us
// package decides when it is shown and what its buttons do; the popup counts a yes on the
// rate step and answers the package's back (no on the first step, later on the second). The
// back key shows the exit popup over it, which closes it: a close without an answer counts
// as that back, so the package never waits for a dialog that is gone.
#include <vector>

#include "platform/anim/TweenSequence.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "ui/AUIPopup.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class RateUsAlertAdapter;

class RatingPopup : public Tarvel::UI::AUIPopup {
 public:
  // The stars' entrance, one after another.
  static constexpr float kStarStagger = 0.05f;
  static constexpr float kStarShrink = 0.1f;
  static constexpr float kStarGrow = 1.5f;
  static constexpr float kStarAmplitude = 1.3f;
  static constexpr float kStarPause = 1.0f;

  // set by content
  platform::Ref<platform::GameObject> m_likeLayout;
  platform::Ref<Tarvel::UI::PushButton> m_yesLikeButton;
  platform::Ref<Tarvel::UI::PushButton> m_noLikeButton;
  platform::Ref<platform::ParticleSystem> m_likeParticles;
  platform::Ref<platform::Transform> m_topLayout;
  platform::Ref<platform::GameObject> m_rateLayout;
  platform::Ref<Tarvel::UI::PushButton> m_yesRateButton;
  platform::Ref<Tarvel::UI::PushButton> m_noRateButton;
  // The package's side of the buttons.
  platform::Ref<RateUsAlertAdapter> m_alertAdapter;

  void OpenRatePanel();
  void YesRateButtonPressed();
  // The package's back: no on the like step, later on the rate step. The popup stays
  // until the package dismisses it.
  bool OnBackAction();

  bool onRateStep() const;
  // The package has had its answer for this showing (the adapter tells it).
  void Answered() { m_answered = true; }
  bool closing() const { return m_closing; }
  void OnClose() override;
  const std::vector<platform::Transform*>& stars() const { return m_stars; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AttachButtons(bool attach);
  void OnNoLike();
  void OnNoRate();
  void OnYesRate();
  void KillStars();

  std::vector<platform::Transform*> m_stars;
  platform::TweenSequence seq;
  bool m_answered = false;
  bool m_closing = false;
};

}  // namespace Tarvel::Scene::MainScene::UI
