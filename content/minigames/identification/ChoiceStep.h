#pragma once
// Builds one choice step of a case from a small record: the evidence that matches and its
// owner, and the other candidates with their owners, in the same order.
#include <string>
#include <vector>

#include "data/GameAssets.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
class Transform;
}
class ChoiceMinigameManager;

namespace content {

struct ChoiceStepParams {
  std::string realData = "fingerprint_03";
  std::string realSuspect = "vilain-12";
  std::vector<std::string> fakeData = {"fingerprint_01", "fingerprint_05", "fingerprint_08"};
  std::vector<std::string> fakeSuspects = {"vilain-4", "vilain-21", "vilain-33"};
};

class ChoiceStep {
 public:
  static constexpr size_t kOthers = 3;  // beside the matching candidate

  // The step's object under `level`, inactive (the level shows only its current step).
  static ChoiceMinigameManager& Build(const ChoiceStepParams& params, platform::Transform* level);
  // The step's fields in a case file, checked: the pictures exist and the other candidates
  // and their owners pair up, three of each, so the panel's four places are filled.
  static void Read(JsonFieldReader& fields, const GameAssets& assets, ChoiceStepParams& params);
};

}  // namespace content
