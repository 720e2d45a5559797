#pragma once
// Builds one photo step of a case from a small record: the crime scene's background and its
// evidences (picture, place, and which shared render texture takes its photograph).
//
// The step lies at the origin of its parent: the viewfinder follows camera-local pointer
// coordinates taken as world coordinates.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameAssets.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "platform/core/Transform.h"
#include "platform/io/JsonFieldReader.h"

namespace content {

struct PhotoEvidenceRecord {
  std::string picture;  // "clues/footprint"
  glm::vec2 position{0.0f};
  int32_t renderTextureIndex = 0;
};

struct PhotoStepRecord {
  std::string background = "bg/room";
  std::vector<PhotoEvidenceRecord> evidences;
};

class PhotoStep {
 public:
  // What the photo camera sees around an evidence, in world units (half the height).
  static constexpr float kPhotoHalfHeight = 1.0f;
  // The viewfinder draws on its own layer, which the photo camera leaves out.
  static constexpr int kViewfinderLayer = 8;
  static constexpr float kViewfinderRadius = 0.35f;

  static PhotoMinigameManager& Build(platform::Transform* parent, const PhotoStepRecord& record);
  // The step's fields in a case file, checked (the pictures exist, the right answers are
  // in range); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, PhotoStepRecord& record);

 private:
  static PhotoEvidence& BuildEvidence(platform::Transform& root, const PhotoEvidenceRecord& record, int number);
  static void BuildViewfinder(PhotoMinigameManager& photo, platform::Transform& root);
  static void BuildPhotoCamera(PhotoMinigameManager& photo, platform::Transform& root);
};

}  // namespace content
