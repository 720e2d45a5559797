#pragma once
// One case: the ordered steps (minigames) of a level asset, played one after the other. The
// level starts step 0, waits for each step's result, plays the transition for the step that
// ended and starts the next. The case is won when its last step is won; it tolerates one lost
// step (the second-chance offer) and is lost at the second.
//
// The flags and the end-of-case event are class-wide: one level is loaded at a time, and the
// HUD, the popups and the minigames read them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class Level : public platform::Behaviour {
 public:
  // set by content
  std::vector<platform::Ref<AMinigameManager>> minigames;  // the steps, in play order
  std::string caseType;                                    // the case's name ("CaseName" in analytics)
  std::shared_ptr<platform::Sprite> characterSprite;       // the culprit's portrait
  std::shared_ptr<platform::Sprite> offerCardSprite;       // the offer card's picture
  std::string characterName;                               // the culprit's name

  // Raised once when the case ends, won or lost.
  static inline platform::Static<platform::Event<bool>> onLevelFinished{};
  // The case has used its one tolerated loss.
  static inline platform::Static<bool> continued{false};
  // The current step has reported its result.
  static inline platform::Static<bool> minigameFinished{false};
  // The current step is being skipped through a rewarded video.
  static inline platform::Static<bool> minigameSkipped{false};

  // "level_" + caseType, lowered, spaces and apostrophes as "_": the title's term key.
  std::string caseNameKey() const;
  int32_t levelIndex() const { return m_levelIndex; }
  int32_t currentMinigameIndex() const { return m_currentMinigameIndex; }

  void Init(int32_t levelIndex);

  void Update() override;
  void OnDestroy() override;

 private:
  void OnMinigameFinished(bool win);
  void OnMinigameSkipped(bool win);
  void OnRefuseRv();
  // Hands the result to the fade: the next step (or the end of the case) comes when the
  // screen is covered.
  void NextStepAfterFade(bool win, float delay);
  void LaunchNextMiniGame(bool win);
  void PlayTransition(int32_t endedIndex, bool win);
  bool StepIs(int32_t index, MiniGameType type) const;
  AMinigameManager* Step(int32_t index) const;
  void ActivateOnly(int32_t index);
  void SendMinigameEvent(bool started, bool win);

  int32_t m_levelIndex = 0;
  int32_t m_currentMinigameIndex = 0;
  float m_currentMinigameStartTime = 0.0f;
};
