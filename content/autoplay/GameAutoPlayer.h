#pragma once
// The game playing itself from the main panel, through the finger alone: it looks at the
// screen as a player would and taps the real buttons where they show, once they have come to
// rest. It takes the offer in view, plays each step of the case with the built-in player of
// the step's kind, now and then loses a case on purpose (taking or refusing the second
// chance), collects the reward on the win popup, and every few cases visits the police
// station to upgrade it. A simulated ad in the window is closed once it may be. After the
// cases asked for it asks the game to quit (none asked: it plays until the game quits).
// Every choice comes from its own seeded random numbers, so a seed replays the same run.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

class AMinigameManager;
class GamePanel;
class Level;
namespace platform {
class GameObject;
class Selectable;
}  // namespace platform
namespace Tarvel::UI {
class AUIPanel;
class AUIPopup;
class MainSceneUIManager;
}  // namespace Tarvel::UI
namespace Tarvel::Scene::MainScene::UI {
class MainPanel;
}

namespace content {

class GameAutoPlayer : public platform::EngineSystem {
 public:
  static constexpr int kFingerId = 11;
  // Frames a button must stand still (and take presses) before it is tapped: long enough
  // for a player (and a picture) to see the screen.
  static constexpr int kSteadyFrames = 75;
  // Frames after a tap before the next decision, so the screen can answer it.
  static constexpr int kAfterTapFrames = 30;
  // One case in this many is lost on purpose; every this many cases the station is visited.
  static constexpr int kLoseOneIn = 4;
  static constexpr int kStationEvery = 3;
  // Seconds of the frame clock after which a step still unfinished is skipped.
  static constexpr double kStuckSeconds = 30.0;

  // `cases` 0: until the game quits.
  GameAutoPlayer(int64_t cases, uint32_t seed);

  void PollEvents(platform::Engine& engine) override;

  int64_t casesWon() const { return m_won; }
  int64_t casesLost() const { return m_lost; }

 private:
  enum class TapPhase { Idle, Down, Lifted };

  bool CloseAd();
  void OnPopup(Tarvel::UI::AUIPopup& popup);
  void OnMainPanel(Tarvel::Scene::MainScene::UI::MainPanel& panel);
  void OnStation(Tarvel::UI::AUIPanel& panel);
  void OnCase(GamePanel& hud);
  // Taps `button` once it has stood still, active and taking presses, for kSteadyFrames;
  // true on the frame it taps.
  bool TapWhenSteady(platform::Selectable* button);
  void FinishCase(bool won);
  bool Chance(int oneIn);

  int64_t m_cases;
  std::mt19937 m_random;
  int64_t m_won = 0;
  int64_t m_lost = 0;
  bool m_quitAsked = false;

  // The finger.
  TapPhase m_tap = TapPhase::Idle;
  glm::vec2 m_tapAt{0.0f};
  int m_wait = 0;
  platform::Ref<platform::Selectable> m_watched;
  glm::vec2 m_watchedAt{0.0f};
  int m_steady = 0;

  // The case under way.
  platform::Ref<Level> m_level;
  platform::Ref<AMinigameManager> m_step;
  bool m_loseThisCase = false;
  bool m_lostAStep = false;
  bool m_takeSecondChance = false;
  double m_stepSince = 0.0;
  // The station visit under way: whether its upgrade was tried.
  bool m_stationDue = false;
  bool m_upgradeTried = false;
};

}  // namespace content
