#pragma once
// Builds one scan-suspect step of a case: the two suspects in the interrogation room, the
// scanner that follows the finger over them, and the manager; and, once per scene, the
// panel with the weapon's picture and a button over each suspect.
#include <string>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class ScanCulpritMinigameManager;
class ScanCulpritMinigamePanel;

namespace content {

struct ScanCulpritStepParams {
  std::string weapon = "knife";          // the weapon's picture
  std::string leftSuspect = "vilain-1";  // the suspects' portraits
  std::string rightSuspect = "vilain-2";
  bool isLeftSuspect = true;  // the guilty one is on the left
};

class ScanCulpritStep {
 public:
  // The suspects stand here, left and right, in world units from the world's centre (the
  // step sits there: the scanner follows the cursor as world coordinates).
  static constexpr glm::vec2 kSuspectPosition{1.35f, -1.2f};

  // The step's object under `level`, inactive (the level shows only its current step).
  static ScanCulpritMinigameManager& Build(const ScanCulpritStepParams& params, platform::Transform* level);
  // The panel, under the case's canvas; its suspect buttons lie over the suspects.
  static ScanCulpritMinigamePanel& BuildPanel(platform::Transform& canvas);
  // The step's fields in a case file, checked (the pictures exist, the right answers are
  // in range); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, ScanCulpritStepParams& params);
};

}  // namespace content
