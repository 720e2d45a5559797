#include "platform/device/RecordingRateUs.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

const char* ButtonName(RateUsButton button) {
  switch (button) {
    case RateUsButton::Positive:
      return "positive";
    case RateUsButton::Neutral:
      return "neutral";
    case RateUsButton::Negative:
      return "negative";
  }
  return "unknown";
}

}  // namespace

void RecordingRateUs::Configure(const RateUsSettings& settings) {
  m_settings = settings;
  Log::Info("RateUs - configured: minimum custom events " + std::to_string(settings.minimumCustomEvents) +
            ", postpone cooldown " + std::to_string(settings.postponeCooldownHours) + " h, delay after launch " +
            std::to_string(settings.delayAfterLaunchHours) + " h");
}

void RecordingRateUs::Initialize() {
  m_initialized = true;
  Log::Info("RateUs - initialized");
}

void RecordingRateUs::RequestDialog() {
  ++m_requests;
  Log::Info("RateUs - dialog requested");
  if (m_presenter) m_presenter();
}

void RecordingRateUs::InvokeButton(RateUsButton button) {
  m_buttons.push_back(button);
  Log::Info(std::string("RateUs - ") + ButtonName(button) + " button");
}

}  // namespace platform
