#pragma once
// Builds one reveal brush step of a case: the surface with its hidden traces, the powder
// brush (its wobbling head, its tip, its two powders) and the manager wired to them; and,
// once per scene, the minigame's panel with its title bar.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "minigames/reveal_brush/BrushType.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class RevealBrushMinigameManager;
class RevealBrushMinigamePanel;

namespace content {

struct RevealBrushTrace {
  std::string picture;       // "fingerprint_03", "adn-2"
  glm::vec2 position{0.0f};  // world units from the step's centre
};

struct RevealBrushStepParams {
  BrushType brushType = BrushType::Fingerprint;
  std::string surface = "bg/fingerprint_card";  // what the traces lie on
  std::vector<RevealBrushTrace> traces{{"fingerprint_00", {0.0f, 0.0f}}};
};

class RevealBrushStep {
 public:
  // The step's object under `level`, inactive (the level shows only its current step), at
  // `position`. The brush starts at the game setting's point, the world's centre by default,
  // so the step belongs there.
  static RevealBrushMinigameManager& Build(const RevealBrushStepParams& params, platform::Transform* level,
                                           glm::vec2 position);
  // The step's fields in a case file, checked (the pictures exist, the right answers are
  // in range); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, RevealBrushStepParams& params);
  // The panel, under the minigame panels' parent of the case's canvas.
  static RevealBrushMinigamePanel& BuildPanel(platform::Transform& canvas);
};

}  // namespace content
