#pragma once
// The case HUD: the row of step markers, the skip button (a rewarded video skips the current
// minigame), the police tapes of famous, VIP and secret cases, and the home button. It opens
// each minigame's panel when the level starts a step, offers the second chance after a first
// loss and opens the win or lose popup when the case ends.
#include <cstdint>
#include <vector>

#include "data/CaseType.h"
#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"
#include "ui/TypeKey.h"

class GamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  std::vector<platform::Ref<platform::Animator>> m_stepAnimators;  // bool "current", trigger "Reset"
  platform::Ref<RectTransformPositionsLerp> m_progressionPosLerp;  // position 0 hidden, 1 shown
  platform::Ref<RectTransformPositionsLerp> m_homeBtnPosLerp;
  platform::Ref<RectTransformPositionsLerp> m_skipMinigamePosLerp;
  platform::Ref<Tarvel::UI::PushButton> m_skipMinigameButton;
  platform::Ref<Tarvel::UI::PushButton> backBtn;
  platform::Ref<platform::CanvasGroup> m_vipPoliceTape;
  platform::Ref<platform::CanvasGroup> m_famousPoliceTape;

  // A skip video succeeded: the level moves on.
  static inline platform::Static<platform::Event<bool>> onSkipMinigame{};

  void Init(int32_t levelIndex, CaseType caseType);
  void LaunchMainMenu();
  void OnBackButtonPressed() override;

  int32_t currentLevelIndex() const { return m_currentLevelIndex; }
  CaseType caseType() const { return m_caseType; }
  int32_t currentStepIndex() const { return m_currentStepIndex; }
  bool levelWon() const { return m_levelWon; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnMinigameInit(Tarvel::UI::TypeKey uiType, int32_t stepIndex);
  void OnEndGameDelayFinish(bool win);
  void OnRefuseRv();
  void OnLevelFinished(bool win);
  void OnSkipClick();
  void OnSkipVideoResult(bool success);
  void CloseMinigamePanelOnFade();
  void SetCurrentStepMarker(bool reset);
  void FadeTapes(float alpha);
  platform::Coroutine SlideIn();
  std::vector<RectTransformPositionsLerp*> SlidingParts() const;

  int32_t m_currentLevelIndex = 0;
  CaseType m_caseType = CaseType::NormalCase;
  int32_t m_currentStepIndex = 0;
  bool m_levelWon = false;
};
