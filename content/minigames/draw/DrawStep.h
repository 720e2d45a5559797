#pragma once
// Builds one draw-body step of a case from a small record: the floor, the outline to trace
// (one path text draws its picture and lays out the chalk's path, see OutlinePath), the
// chalk, the line it leaves, the end effects and the weapon revealed at the end; and, once
// per scene, the panel with its title, gauge and guide.
#include <string>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class DrawMinigameManager;
class DrawMinigamePanel;

namespace content {

struct DrawStepParams {
  // The body lying on its back, as the picture "props/chalk_body" draws it.
  static constexpr const char* kBodyPath =
      "M 50 5 C 56 5 59 9 59 14 C 59 19 56 22 54 23 L 62 24 C 66 25 70 28 74 30 L 86 50 C 88 54 84 57 81 54 "
      "L 66 38 L 64 56 L 66 92 C 66 96 58 96 57 92 L 51 62 L 49 62 L 43 92 C 42 96 34 96 34 92 L 36 56 L 34 38 "
      "L 19 54 C 16 57 12 54 14 50 L 26 30 C 30 28 34 25 38 24 L 46 23 C 44 22 41 19 41 14 C 41 9 44 5 50 5 Z";

  std::string floor = "bg/crime_floor";
  std::string outlinePicture = "props/chalk_body";  // drawn from `outlinePath`
  std::string outlinePath = kBodyPath;
  glm::vec2 outlinePosition{0.0f, 0.4f};  // the outline's centre, world units from the step's
  std::string weapon = "knife";           // the weapon's picture; empty for none
  glm::vec2 weaponPosition{1.85f, -2.45f};
  bool revealWeapon = true;
  float speed = 0.003f;
  float initialCompletion = 0.0f;
};

class DrawStep {
 public:
  // The outline picture's size: 600 pixels, shown pixel for pixel (the camera shows 96 pixels
  // a unit, pictures are 100 to the unit).
  static constexpr float kOutlineSize = 6.0f;
  static constexpr float kPixelScale = 100.0f / 96.0f;

  // The step's object under `level`, inactive (the level shows only its current step).
  static DrawMinigameManager& Build(const DrawStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked (the pictures exist, the outline reads, the
  // pace and the part already drawn are sensible); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, DrawStepParams& params);
  // The panel, under the case's canvas.
  static DrawMinigamePanel& BuildPanel(platform::Transform& canvas);
};

}  // namespace content
