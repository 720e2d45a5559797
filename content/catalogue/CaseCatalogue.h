#pragma once
// The cases of the game, read when the game starts from one file per case in the cases
// folder ("NewLevel0.json", "FamousLevel3.json", "SubcriptionLevel1.json", "SecretLevel6.json").
// Each file lists the case's steps in play order, each step its kind and that kind's fields:
//
//   {"steps": [{"kind": "RevealBrush", "brushType": "Fingerprint", "traces": [...]}, ...]}
//
// Every case is checked whole before it can be played: a kind the game does not have, a field
// of the wrong type or unknown, a picture that does not exist, a right answer out of range or
// a case without a step logs one error naming the case and the step, and that case gets no
// level, so the game never offers it. Each sound case's level is registered under the case's
// name and built, steps and all, each time the case starts; its title, culprit and pictures
// come from the case's row of the case tables.
#include <string>
#include <string_view>
#include <vector>

#include "data/GameAssets.h"

namespace content {

class CaseCatalogue {
 public:
  static constexpr const char* kFolder = "cases";

  // Reads and checks every case file of `folder` and registers the level of each sound
  // case; answers one error line per refused case (each also logged).
  static std::vector<std::string> Install(const std::string& folder, const GameAssets& assets);
  // What is wrong with one case's text ("step 2 (Scan): evidence: no picture 'x'"), or
  // nothing when the case is sound.
  static std::string Check(std::string_view text, const GameAssets& assets);
  // "NewLevel7", "FamousLevel2", "SubcriptionLevel0", "SecretLevel6": the names a case
  // file may have.
  static bool IsCaseName(const std::string& name);
};

}  // namespace content
