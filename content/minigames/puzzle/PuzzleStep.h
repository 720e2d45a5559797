#pragma once
// Builds one puzzle step of a case: the desk, the guide where the document lay whole, the
// places of its pieces in a grid and each torn piece scattered on the desk as a child of its
// place; and, once per scene, the puzzle's panel with its title bar.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class PuzzleMinigameManager;
class PuzzleMinigamePanel;

namespace content {

struct PuzzleStepParams {
  std::string document = "letter";  // the torn pictures "puzzle/<document>_<n>" and its guide
  // Where each piece lies at the start (world units from the step's centre), row by row
  // from the top left piece; missing ones take the desk's default spots.
  std::vector<glm::vec2> scattered;
};

class PuzzleStep {
 public:
  static constexpr int kColumns = 2;
  static constexpr int kRows = 3;
  static constexpr int kPieceCount = kColumns * kRows;
  // The pictures are drawn at 96 pixels a unit, as the camera shows them.
  static constexpr float kPixelsPerUnit = 96.0f;
  static constexpr float kCell = 144.0f / kPixelsPerUnit;   // a piece's place in the grid
  static constexpr float kPiece = 168.0f / kPixelsPerUnit;  // its picture, rags included
  // The document's centre, below the title bar.
  static constexpr glm::vec2 kDocumentCentre{0.0f, 0.9f};

  // The step's object under `level`, inactive (the level shows only its current step). The
  // pieces are picked and clamped in world coordinates round the origin, so the step
  // belongs there.
  static PuzzleMinigameManager& Build(const PuzzleStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked (the document's pictures exist, no more spots
  // than pieces, each spot on the desk where a finger can reach it); the reader holds the
  // first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, PuzzleStepParams& params);
  // The panel, under the minigame panels' parent of the case's canvas.
  static PuzzleMinigamePanel& BuildPanel(platform::Transform& canvas);
  // Where piece `index` belongs, from the step's centre.
  static glm::vec2 PlaceOf(int index);
  // The desk's default spot for piece `index`: two rows of three below the document, each
  // piece away from its own place.
  static glm::vec2 DefaultSpot(int index);
};

}  // namespace content
