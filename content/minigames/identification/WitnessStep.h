#pragma once
// Builds one witness step of a case from a small record: who tells (a witness or the
// partner), their picture, and the clues in telling order with the parts of each that were
// seen (top to bottom; fewer than five entries shows all of it).
#include <string>
#include <vector>

#include "data/GameAssets.h"
#include "minigames/identification/WitnessType.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class WitnessMinigameManager;

namespace content {

struct WitnessClueParams {
  std::string picture;
  std::vector<bool> partsActive;
};

struct WitnessStepParams {
  WitnessType type = WitnessType::Witness;
  std::string witness = "people/witness-1";
  std::vector<WitnessClueParams> clues = {{"clues/hair_strand", {}}, {"clues/watch", {true, true, false, true, true}}};
};

class WitnessStep {
 public:
  // The step's object under `level`, inactive (the level shows only its current step).
  static WitnessMinigameManager& Build(const WitnessStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked: the pictures exist and there is a clue to tell.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, WitnessStepParams& params);
};

}  // namespace content
