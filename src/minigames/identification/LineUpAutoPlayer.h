#pragma once
// The built-in player of the line-up: once the screen has opened, it taps the guilty suspect
// (or, to lose on purpose, the one after it) with a real tap. It taps again only when the
// step takes a decision again (after a second chance), and waits while the screen fades.
#include "minigames/identification/ButtonTapFinger.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LineUpAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 7;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<LineUpMinigameManager> minigame;
  bool chooseGuilty = true;

  void Update() override;
  int taps() const { return m_finger.taps(); }

 private:
  bool Ready() const;

  ButtonTapFinger m_finger{kFingerId};
};
