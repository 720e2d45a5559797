#pragma once
// Builds one choice step of a case from a small record: the evidence that matches and its
// owner, and the other candidates with their owners, in the same order.
#include <string>
#include <vector>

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
  // The step's object under `level`, inactive (the level shows only its current step).
  static ChoiceMinigameManager& Build(const ChoiceStepParams& params, platform::Transform* level);
};

}  // namespace content
