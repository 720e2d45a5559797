#pragma once
// Builds one collect step of a case from a small record: the crime scene's background, the
// clues to collect (picture and place, in slot order) and the decoys lying among them; and,
// once per scene, the collect panel: the title at the top and a bar of clue slots at the
// bottom (one per clue, up to four).
//
// The clues and decoys lie on their own layer, the only one the step's taps look at.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class CollectMinigameManager;
class CollectMinigamePanel;

namespace content {

struct CollectItemRecord {
  std::string picture;  // "clues/bullet"
  glm::vec2 position{0.0f};
};

struct CollectStepParams {
  std::string background = "bg/street";
  std::vector<CollectItemRecord> clues = {
      {"clues/bullet", {-1.4f, 1.6f}}, {"clues/footprint", {1.3f, -0.4f}}, {"clues/glove", {-0.9f, -2.6f}}};
  std::vector<CollectItemRecord> decoys = {{"clues/coffee_cup", {1.5f, 2.1f}}, {"clues/receipt", {-1.6f, -0.8f}}};
};

class CollectStep {
 public:
  static constexpr int kClueLayer = 9;
  static constexpr int kSlotCount = 3;
  static constexpr float kItemScale = 0.6f;   // a 192-pixel clue, 1.15 units across
  static constexpr float kItemRadius = 0.9f;  // of the picture, before the scale
  static constexpr float kShakeSeconds = 0.4f;

  // The step's object under `level`, inactive (the level shows only its current step).
  static CollectMinigameManager& Build(const CollectStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked: the pictures exist and the clues fill the
  // slots of the panel, one to three.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, CollectStepParams& params);
  // The panel under `parent`, inactive until the case opens it; nothing on it takes presses.
  static CollectMinigamePanel& BuildPanel(platform::Transform& parent, int slots = kSlotCount);
};

}  // namespace content
