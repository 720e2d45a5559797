#pragma once
// Builds one rotate step of a case: a cut-glass tumbler with a little whisky in it on its
// pivot, the hidden trace on one of its facets, the close-up camera (a perspective camera
// with a ball collider, drawing over the game camera) and the lab behind; and, once per
// scene, the rotate panel with its title bar, its objective and the drag hint.
#include <string>

#include <glm/vec3.hpp>

#include "data/GameAssets.h"
#include "minigames/rotate/EvidenceType.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class RotateMinigameManager;
class RotateMinigamePanel;

namespace content {

struct RotateStepParams {
  EvidenceType evidenceType = EvidenceType::Fingerprint;
  std::string trace = "fingerprint_03";  // the trace's picture
  // How the glass stands at the start (degrees about x, y, z): the trace out of sight.
  glm::vec3 startRotation{20.0f, 150.0f, 0.0f};
};

class RotateStep {
 public:
  // Objects of the close-up: only its camera draws them.
  static constexpr int kCloseUpLayer = 9;
  static constexpr int kSides = 12;
  static constexpr float kGlassRadius = 0.6f;  // from the axis to the middle of a facet
  static constexpr float kGlassHeight = 1.8f;
  static constexpr float kTraceHeight = 0.2f;  // above the glass's middle
  static constexpr float kTraceSize = 0.45f;
  static constexpr glm::vec3 kCameraPosition{0.0f, 0.2f, -8.0f};
  static constexpr float kCameraFieldOfView = 30.0f;
  static constexpr float kCameraColliderRadius = 1.0f;

  // The step's object under `level`, inactive (the level shows only its current step); the
  // drag hint is the panel's.
  static RotateMinigameManager& Build(const RotateStepParams& params, platform::Transform* level,
                                      RotateMinigamePanel& panel);
  static RotateMinigamePanel& BuildPanel(platform::Transform& canvas);
  // The step's fields in a case file, checked (the kind of trace, its picture); the reader
  // holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, RotateStepParams& params);
};

}  // namespace content
