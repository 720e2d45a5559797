#pragma once
// Builds one analyse DNA step of a case from a small record: the recipe (where each of the
// three layers must end, as fractions of the tube), the DNA print and the face revealed at
// the end, and whether the tube has a fixed full line at its top.
//
// The liquids are three colours that stay apart for colour-blind eyes (vermillion, sky
// blue, yellow), each with its own symbol (circle, triangle, square) on its button, its
// recipe band and its layer in the tube.
#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/io/JsonFieldReader.h"

namespace content {

struct AnalyseDNAStepRecord {
  std::array<float, 3> recipe{0.3f, 0.55f, 0.85f};
  std::string dnaPicture = "adn-1";
  std::string facePicture = "vilain-1";
  std::string background = "bg/lab";
  bool fullLine = true;  // a safeguard mark at the top of the tube
};

class AnalyseDNAStep {
 public:
  static constexpr std::array<platform::Color, 3> kLiquidColors{
      platform::Color{0.835f, 0.369f, 0.0f, 1.0f},    // vermillion
      platform::Color{0.337f, 0.706f, 0.914f, 1.0f},  // sky blue
      platform::Color{0.941f, 0.894f, 0.259f, 1.0f},  // yellow
  };
  static constexpr std::array<const char*, 3> kSymbols{"dna/symbol_circle", "dna/symbol_triangle", "dna/symbol_square"};
  static constexpr std::array<const char*, 3> kTags{"Liquid0", "Liquid1", "Liquid2"};

  // The tube, in the step's own units (the camera looks at the step's origin, 5 units up and down).
  static constexpr glm::vec2 kTubeCentre{0.55f, -0.1f};
  static constexpr float kTubeBottom = -2.3f;  // the inner bottom and top edges, step units
  static constexpr float kTubeTop = 2.2f;
  static constexpr float kTubeWidth = 0.98f;  // the liquid's width
  static constexpr float kSpawnerY = 2.72f;   // the dropper's tip

  static AnalyseDNAMinigameManager& Build(platform::Transform* parent, const AnalyseDNAStepRecord& record = {});
  // The step's fields in a case file, checked (the pictures exist, the recipe's three tops
  // rise within the tube); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, AnalyseDNAStepRecord& record);
};

}  // namespace content
