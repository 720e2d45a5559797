#pragma once
// Builds one scan step of a case: the crime scene with its props, the hidden evidence (a
// collider tagged "Evidences") and the scanner wired to the gauge of the scan panel; and,
// once per scene, the scan panel with its title bar and gauge.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "minigames/scan/ScanType.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class ScanMinigameManager;
class ScanMinigamePanel;

namespace content {

struct ScanProp {
  std::string picture;       // "props/flashlight", "clues/coffee_cup"
  glm::vec2 position{0.0f};  // world units from the step's centre
};

struct ScanStepParams {
  ScanType scanType = ScanType::Fingerprint;
  std::string scene = "bg/room";            // the crime scene
  std::string evidence = "fingerprint_00";  // the hidden evidence's picture (the clue picture)
  glm::vec2 evidencePosition{0.0f, 0.0f};
  float evidenceRadius = 0.5f;  // how close the scanner's window must come
  // Things lying about: the scanner passes over them without a reading.
  std::vector<ScanProp> props;
};

class ScanStep {
 public:
  // The step's object under `level`, inactive (the level shows only its current step). The
  // scanner follows the cursor as world coordinates, so the step sits at the world's centre.
  static ScanMinigameManager& Build(const ScanStepParams& params, platform::Transform* level, ScanMinigamePanel& panel);
  // The panel, under the case's canvas.
  static ScanMinigamePanel& BuildPanel(platform::Transform& canvas);
  // The step's fields in a case file, checked (the pictures exist, the right answers are
  // in range); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, ScanStepParams& params);
};

}  // namespace content
