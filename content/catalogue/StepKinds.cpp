#include "content/catalogue/StepKinds.h"

#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/mugshot/MugshotStep.h"
#include "content/minigames/photo/PhotoStep.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "content/minigames/rotate/RotateStep.h"
#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanMinigameManager.h"

namespace content {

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
}

}  // namespace content
