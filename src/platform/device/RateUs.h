#pragma once
// The rate-us dialog package: configured at start, asked to show its dialog, and answered
// through the buttons of the game's own rating popup.
#include <functional>

namespace platform {

struct RateUsSettings {
  int minimumCustomEvents = 0;
  float postponeCooldownHours = 0.0f;
  float delayAfterLaunchHours = 0.0f;
};

enum class RateUsButton { Positive, Neutral, Negative };

class RateUs {
 public:
  virtual ~RateUs() = default;
  virtual void Configure(const RateUsSettings& settings) = 0;
  virtual void Initialize() = 0;
  // The package wants its dialog up; the presenter (the game's rating popup) shows it.
  virtual void RequestDialog() = 0;
  // The player pressed one of the dialog's buttons.
  virtual void InvokeButton(RateUsButton button) = 0;
  virtual void SetPresenter(std::function<void()> presenter) = 0;
};

}  // namespace platform
