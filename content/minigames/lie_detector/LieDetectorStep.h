#pragma once
// Builds one lie detector step of a case: the two suspects in the interrogation room, each
// above a polygraph whose trace scrolls across its paper under a swinging pen, the sweat on
// each suspect's brow, and the manager; and, once per scene, the panel with the title, the
// hint and a button over each suspect and their polygraph.
#include <string>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class LieDetectorCulpritMinigameManager;
class LieDetectorCulpritMinigamePanel;

namespace content {

struct LieDetectorStepParams {
  std::string leftSuspect = "vilain-3";  // the suspects' portraits
  std::string rightSuspect = "vilain-8";
  bool isLeftSuspect = true;  // the guilty one is on the left
};

class LieDetectorStep {
 public:
  // World units from the step's centre (the right suspect's; the left one's mirrors it).
  static constexpr glm::vec2 kSuspectPosition{1.4f, 1.55f};
  static constexpr glm::vec2 kPolygraphPosition{1.4f, -1.25f};
  // The trace's amplitude before the polygraph's rhythm first sets one.
  static constexpr float kTraceAmplitude = 0.03f;
  // Half the height of the trace's swing at amplitude 1.
  static constexpr float kTraceRadius = 1.75f;

  // The step's object under `level`, inactive (the level shows only its current step).
  static LieDetectorCulpritMinigameManager& Build(const LieDetectorStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked (the portraits exist); the reader holds the
  // first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, LieDetectorStepParams& params);
  // The panel, under the case's canvas, inactive until its step starts; its buttons lie over
  // the suspects.
  static LieDetectorCulpritMinigamePanel& BuildPanel(platform::Transform& canvas);
};

}  // namespace content
