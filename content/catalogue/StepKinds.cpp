#include "content/catalogue/StepKinds.h"

#include "content/catalogue/StepPlayer.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/find/CollectStep.h"
#include "content/minigames/find/FindStep.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessStep.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "content/minigames/mugshot/MugshotStep.h"
#include "content/minigames/photo/PhotoStep.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "content/minigames/rotate/RotateStep.h"
#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "minigames/analyse_dna/AnalyseDNAAutoPlayer.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/draw/DrawAutoPlayer.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/find/CollectAutoPlayer.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/FindAutoPlayer.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/identification/ChoiceAutoPlayer.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/LineUpAutoPlayer.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/WitnessAutoPlayer.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/lie_detector/LieDetectorAutoPlayer.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/mugshot/MugshotAutoPlayer.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "minigames/photo/PhotoAutoPlayer.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/puzzle/PuzzleAutoPlayer.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/rotate/RotateAutoPlayer.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/scan/ScanAutoPlayer.h"
#include "minigames/scan/ScanCulpritAutoPlayer.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanMinigameManager.h"

#include <memory>

namespace content {
namespace {

// A player that is a component of its own, beside its step's driver, with the step to play
// in `minigame`.
template <class Player, class Manager>
Player& AddPlayer(AMinigameManager& step, StepPlayer& driver) {
  Player& player = driver.gameObject().AddComponent<Player>();
  player.minigame = static_cast<Manager*>(&step);
  return player;
}

// A player that plays a frame at a time when its driver asks.
template <class Player>
StepPlayer& FramePlayer(StepPlayer& driver, std::shared_ptr<Player> player) {
  driver.play = [player](platform::InputSystem& input) { return player->Play(input); };
  return driver;
}

void RegisterPlayers() {
  StepKinds::SetPlayer(MiniGameType::RevealBrush, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    FramePlayer(driver, std::make_shared<RevealBrushAutoPlayer>(static_cast<RevealBrushMinigameManager&>(step)));
  });
  StepKinds::SetPlayer(MiniGameType::Scan, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    FramePlayer(driver, std::make_shared<ScanAutoPlayer>(static_cast<ScanMinigameManager&>(step)));
  });
  StepKinds::SetPlayer(MiniGameType::ScanSuspect, true, [](AMinigameManager& step, StepPlayer& driver, bool win) {
    auto player = std::make_shared<ScanCulpritAutoPlayer>(static_cast<ScanCulpritMinigameManager&>(step), win);
    FramePlayer(driver, player).restart = [player, win] { player->Restart(win); };
  });
  StepKinds::SetPlayer(MiniGameType::Mugshot, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<MugshotAutoPlayer, MugshotMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::DrawBody, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<DrawAutoPlayer, DrawMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::Photo, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<PhotoAutoPlayer, PhotoMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::Find, true, [](AMinigameManager& step, StepPlayer& driver, bool win) {
    FindAutoPlayer& player = AddPlayer<FindAutoPlayer, FindMinigameManager>(step, driver);
    player.chooseRight = win;
    // It taps once; after a second chance it is told to tap again.
    platform::Ref<FindAutoPlayer> ref(&player);
    driver.restart = [ref, win] {
      if (FindAutoPlayer* find = ref.get()) find->Restart(win);
    };
  });
  StepKinds::SetPlayer(MiniGameType::Collect, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<CollectAutoPlayer, CollectMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::LineUp, true, [](AMinigameManager& step, StepPlayer& driver, bool win) {
    AddPlayer<LineUpAutoPlayer, LineUpMinigameManager>(step, driver).chooseGuilty = win;
  });
  StepKinds::SetPlayer(MiniGameType::Witness, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<WitnessAutoPlayer, WitnessMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::Puzzle, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<PuzzleAutoPlayer, PuzzleMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::Rotate, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<RotateAutoPlayer, RotateMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::LieDetector, true, [](AMinigameManager& step, StepPlayer& driver, bool win) {
    LieDetectorAutoPlayer& player = AddPlayer<LieDetectorAutoPlayer, LieDetectorCulpritMinigameManager>(step, driver);
    player.chooseGuilty = win;
    // It taps once; after a second chance it is told to watch and tap again.
    platform::Ref<LieDetectorAutoPlayer> ref(&player);
    driver.restart = [ref, win] {
      if (LieDetectorAutoPlayer* lie = ref.get()) lie->Restart(win);
    };
  });
  StepKinds::SetPlayer(MiniGameType::AnalyseDNA, false, [](AMinigameManager& step, StepPlayer& driver, bool) {
    AddPlayer<AnalyseDNAAutoPlayer, AnalyseDNAMinigameManager>(step, driver);
  });
  StepKinds::SetPlayer(MiniGameType::Choice, true, [](AMinigameManager& step, StepPlayer& driver, bool win) {
    AddPlayer<ChoiceAutoPlayer, ChoiceMinigameManager>(step, driver).chooseMatch = win;
  });
}

}  // namespace

void StepKinds::SetPlayer(MiniGameType type, bool canBeLost,
                          std::function<void(AMinigameManager& step, StepPlayer& driver, bool win)> player) {
  Kind& kind = (*m_kinds)[type];
  kind.player = std::move(player);
  kind.canBeLost = canBeLost;
}

std::optional<MiniGameType> StepKinds::KindOf(AMinigameManager& step) {
  const std::string type = step.GetMinigameType();
  return MiniGameTypeFromName(type.substr(0, type.find('_')));
}

bool StepKinds::AttachPlayer(AMinigameManager& step, platform::GameObject& host, bool win) {
  const std::optional<MiniGameType> type = KindOf(step);
  const Kind* kind = type ? Find(*type) : nullptr;
  if (!kind || !kind->player || (!win && !kind->canBeLost)) return false;
  StepPlayer& driver = host.AddComponent<StepPlayer>();
  driver.step = &step;
  kind->player(step, driver, win);
  return true;
}

const StepKinds::Kind* StepKinds::Find(MiniGameType type) {
  const auto found = m_kinds->find(type);
  return found == m_kinds->end() ? nullptr : &found->second;
}

void StepKinds::RegisterAll() {
  using platform::Transform;
  Add<RevealBrushStepParams>(MiniGameType::RevealBrush, RevealBrushStep::Read,
                             [](const RevealBrushStepParams& record, Transform& level, std::string&) {
                               return &RevealBrushStep::Build(record, &level, {0.0f, 0.0f});
                             });
  Add<ScanStepParams>(MiniGameType::Scan, ScanStep::Read,
                      [](const ScanStepParams& record, Transform& level, std::string& error) -> AMinigameManager* {
                        // The scanner drives the gauge of the scan panel the scene holds.
                        ScanMinigamePanel* panel = ScanMinigameManager::attachedUI->get();
                        if (!panel) {
                          error = "the scene holds no scan panel";
                          return nullptr;
                        }
                        return &ScanStep::Build(record, &level, *panel);
                      });
  Add<ScanCulpritStepParams>(MiniGameType::ScanSuspect, ScanCulpritStep::Read,
                             [](const ScanCulpritStepParams& record, Transform& level, std::string&) {
                               return &ScanCulpritStep::Build(record, &level);
                             });
  Add<MugshotStepRecord>(MiniGameType::Mugshot, MugshotStep::Read,
                         [](const MugshotStepRecord& record, Transform& level, std::string&) {
                           return &MugshotStep::Build(&level, record);
                         });
  Add<DrawStepParams>(
      MiniGameType::DrawBody, DrawStep::Read,
      [](const DrawStepParams& record, Transform& level, std::string&) { return &DrawStep::Build(record, &level); });
  Add<PhotoStepRecord>(
      MiniGameType::Photo, PhotoStep::Read,
      [](const PhotoStepRecord& record, Transform& level, std::string&) { return &PhotoStep::Build(&level, record); });
  Add<LieDetectorStepParams>(MiniGameType::LieDetector, LieDetectorStep::Read,
                             [](const LieDetectorStepParams& record, Transform& level, std::string&) {
                               return &LieDetectorStep::Build(record, &level);
                             });
  Add<PuzzleStepParams>(MiniGameType::Puzzle, PuzzleStep::Read,
                        [](const PuzzleStepParams& record, Transform& level, std::string&) {
                          return &PuzzleStep::Build(record, &level);
                        });
  Add<RotateStepParams>(MiniGameType::Rotate, RotateStep::Read,
                        [](const RotateStepParams& record, Transform& level, std::string& error) -> AMinigameManager* {
                          // The drag hint is the rotate panel's, which the scene holds.
                          RotateMinigamePanel* panel = RotateMinigameManager::attachedUI->get();
                          if (!panel) {
                            error = "the scene holds no rotate panel";
                            return nullptr;
                          }
                          return &RotateStep::Build(record, &level, *panel);
                        });
  Add<FindStepParams>(
      MiniGameType::Find, FindStep::Read,
      [](const FindStepParams& record, Transform& level, std::string&) { return &FindStep::Build(record, &level); });
  Add<CollectStepParams>(MiniGameType::Collect, CollectStep::Read,
                         [](const CollectStepParams& record, Transform& level, std::string&) {
                           return &CollectStep::Build(record, &level);
                         });
  Add<LineUpStepParams>(MiniGameType::LineUp, LineUpStep::Read,
                        [](const LineUpStepParams& record, Transform& level, std::string&) {
                          return &LineUpStep::Build(record, &level);
                        });
  Add<WitnessStepParams>(MiniGameType::Witness, WitnessStep::Read,
                         [](const WitnessStepParams& record, Transform& level, std::string&) {
                           return &WitnessStep::Build(record, &level);
                         });
  Add<AnalyseDNAStepRecord>(MiniGameType::AnalyseDNA, AnalyseDNAStep::Read,
                            [](const AnalyseDNAStepRecord& record, Transform& level, std::string&) {
                              return &AnalyseDNAStep::Build(&level, record);
                            });
  Add<ChoiceStepParams>(MiniGameType::Choice, ChoiceStep::Read,
                        [](const ChoiceStepParams& record, Transform& level, std::string&) {
                          return &ChoiceStep::Build(record, &level);
                        });
  // After the kinds: adding a kind starts it afresh.
  RegisterPlayers();
}

}  // namespace content
