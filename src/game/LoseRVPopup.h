#pragma once
// The second chance, offered at the first lost minigame of a case: a rewarded video lets
// the player go on with the same minigame, or they accept the defeat and the case ends.
// Where no video can be shown the defeat is accepted at once, so the case ends at the first
// loss.
#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

class LoseRVPopup : public Tarvel::UI::AClosablePopup {
 public:
  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Hide"
  platform::Ref<Tarvel::UI::PushButton> m_RVbtn;
  platform::Ref<Tarvel::UI::PushButton> m_loseBtn;

  // The player bought the second chance: the current minigame goes on.
  static inline platform::Static<platform::Event<>> onSecondChanceGranted{};
  // The player gave up (or no video could be offered): the case ends as lost.
  static inline platform::Static<platform::Event<>> onAcceptDefeat{};

  // Makes both buttons clickable; called right after the popup is opened.
  void Init();
  void Close() override;
  // The end of the "Hide" animation.
  void OnHideFinishedAE();

  void Awake() override;
  void OnEnable() override;
  // Closed with no answer (the back key, or another popup taking its place) counts as giving
  // up: the lost step stays frozen otherwise, and the case has no way on.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClickLoseButton();
  void OnClickRvBtn();
  void OnRewardedVideoResult(bool success);
  void SetButtonsInteractable(bool interactable);

  bool m_answered = false;
};
