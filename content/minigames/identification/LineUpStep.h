#pragma once
// Builds one line-up step of a case from a small record: the clues shown (up to three) and
// which suspect of the line-up is guilty. The suspects themselves stand on the panel.
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class LineUpMinigameManager;

namespace content {

struct LineUpStepParams {
  std::vector<std::string> clues = {"clues/footprint", "clues/cigarette", "clues/glove"};
  int32_t trueIndex = 0;  // the guilty suspect's place in the line-up
};

class LineUpStep {
 public:
  static constexpr size_t kMostClues = 3;  // the cards of the panel

  // The step's object under `level`, inactive (the level shows only its current step).
  static LineUpMinigameManager& Build(const LineUpStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked: the clue pictures exist, fit the panel's
  // cards, and the guilty suspect is one of those standing in the line-up.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, LineUpStepParams& params);
};

}  // namespace content
