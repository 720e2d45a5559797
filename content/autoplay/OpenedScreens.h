#pragma once
// Watches the main scene's panels and popups and tells when one that has just opened has
// come to rest on the screen (shown for a moment, and the fader no longer moving), once per
// opening, with its class name ("MainPanel", "WinPopup"): the moment for a picture of it.
#include <functional>
#include <map>
#include <string>

#include "platform/core/EngineSystem.h"

namespace content {

class OpenedScreens : public platform::EngineSystem {
 public:
  // Seconds of the frame clock a screen is shown before its picture; one still covered by
  // the fader waits up to kCoveredSeconds.
  static constexpr double kSettleSeconds = 1.0;
  static constexpr double kCoveredSeconds = 3.0;

  explicit OpenedScreens(std::function<void(const std::string& screen)> onSettled)
      : m_onSettled(std::move(onSettled)) {}

  void EndFrame(platform::Engine& engine) override;

 private:
  struct Opening {
    std::string name;
    double since = 0.0;
    bool told = false;
  };

  std::function<void(const std::string&)> m_onSettled;
  std::map<const void*, Opening> m_shown;
};

}  // namespace content
