#pragma once
// Builds one find step of a case from a small record: the lab the step is played in, the
// weapons offered (one per button, in order), which of them matches, and which evidence
// photograph the panel shows; and, once per scene, the find panel: the photograph on a card
// under the title, and the row of weapon buttons below it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class FindMinigameManager;
class FindMinigamePanel;

namespace content {

struct FindStepParams {
  std::string background = "bg/lab";
  std::vector<std::string> weapons = {"hammer", "knife", "revolver"};
  int32_t trueIndex = 1;             // the matching weapon among `weapons`
  int32_t evidenceTextureIndex = 0;  // the evidence photograph shown
};

class FindStep {
 public:
  static constexpr int kButtonCount = 3;

  // The step's object under `level`, inactive (the level shows only its current step).
  static FindMinigameManager& Build(const FindStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked: the pictures exist, there is a weapon for
  // each button, and the matching weapon and the photograph are among those there are.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, FindStepParams& params);
  // The panel under `parent`, inactive until the case opens it.
  static FindMinigamePanel& BuildPanel(platform::Transform& parent, int buttons = kButtonCount);
};

}  // namespace content
