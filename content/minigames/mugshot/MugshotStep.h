#pragma once
// Builds one mugshot step of a case from a small record: what is rebuilt (the type and the
// target's index in that type's catalogue), which strips the preview shows, how many other
// candidates each strip gets, and whether a final picture is revealed by a flip.
//
// The step lies at the origin of its parent: its strips sit where camera-local pointer
// coordinates point, since the mugshot reads the cursor as world coordinates.
#include <cstdint>
#include <vector>

#include "data/GameAssets.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "platform/core/Transform.h"
#include "platform/io/JsonFieldReader.h"

namespace content {

struct MugshotStepRecord {
  MugshotType type = MugshotType::Face;
  int32_t targetIndex = 0;        // in the type's catalogue
  std::vector<bool> activeParts;  // top to bottom; fewer than five shows every strip
  int32_t otherPartCount = 4;
  bool finalFace = false;  // reveal the target by a card flip at the end
};

class MugshotStep {
 public:
  // World layout, in units of a camera 10 units high.
  static constexpr float kPartWidth = 4.5f;
  static constexpr float kPartHeight = kPartWidth / 5.0f;
  static constexpr float kSpaceBetweenSlides = 5.0f;
  static constexpr float kCentreY = 0.35f;

  static MugshotMinigameManager& Build(platform::Transform* parent, const MugshotStepRecord& record);
  // The step's fields in a case file, checked (the pictures exist, the right answers are
  // in range); the reader holds the first error.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, MugshotStepRecord& record);

 private:
  static void BuildBackgrounds(MugshotMinigameManager& mugshot, platform::Transform& root);
  static void BuildStrips(MugshotMinigameManager& mugshot, platform::Transform& root);
  static void BuildTutorial(MugshotMinigameManager& mugshot, platform::Transform& root);
  static void BuildFinalFace(MugshotMinigameManager& mugshot, platform::Transform& root);
};

}  // namespace content
