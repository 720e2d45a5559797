#pragma once
// One step of a case: the base of the fifteen minigame kinds. Each kind is a component on
// its own child object of the level, with a full-screen panel that the case HUD opens when
// the step starts.
//
// A kind names its panel class in GetSubmenuType() and keeps a class-wide reference to it,
// `attachedUI`, which the main panel fills once at start from the UI manager:
//
//   class FindMinigameManager : public AMinigameManager {
//    public:
//     static inline platform::Static<platform::Ref<FindMinigamePanel>> attachedUI{};
//     Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<FindMinigamePanel>(); }
//     std::string GetMinigameType() override { return MiniGameTypeName(MiniGameType::Find); }
//     void UpdateManager() override;  // called by the level each frame while this step is current
//   };
//
// A step reports its result once through Finish(win, delay); the level and the HUD hear it
// after the delay (game time, so a rewarded video holds it) through onFinishedDelay.
#include <cstdint>
#include <memory>
#include <string>

#include "data/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "ui/TypeKey.h"

class AMinigameManager : public platform::Behaviour {
 public:
  using MiniGameType = ::MiniGameType;

  // The panel class of the step and the step's index: the HUD opens the panel.
  static inline platform::Static<platform::Event<Tarvel::UI::TypeKey, int32_t>> onInit{};
  // The step's result, once its finish delay has run out.
  static inline platform::Static<platform::Event<bool>> onFinishedDelay{};

  // The panel class the UI manager opens for this step.
  virtual Tarvel::UI::TypeKey GetSubmenuType() = 0;
  // The kind's name ("LieDetector"), with "_" and the sub-kind's name for kinds that have one.
  virtual std::string GetMinigameType() = 0;
  // The step's per-frame work, called by the level while this step is current.
  virtual void UpdateManager() = 0;
  // The clue shown by the convert-to-suspect transition; none unless the kind finds one.
  virtual std::shared_ptr<platform::Sprite> GetClueSprite();
  // The suspect's portrait for the same transition; none unless the kind composes one.
  virtual std::shared_ptr<platform::Sprite> GetSuspectSprite();
  // Starts the step. A kind's own Init calls this one first.
  virtual void Init(int32_t stepIndex);
  // Teardown: a kind that listens to other events removes them, then calls this one.
  void OnDestroy() override;
  // The player bought a second chance after losing this step: by default the step simply
  // goes on from where it stood.
  virtual void OnSecondChanceGranted();
  // Reports the step's result; only the first result of a step counts, and a step being
  // skipped ignores its own.
  virtual void Finish(bool win, float delay);

 protected:
  AMinigameManager() = default;

 private:
  platform::Coroutine RaiseFinishedAfter(bool win, float delay);
};
