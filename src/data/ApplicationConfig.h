#pragma once
// Application section of the configuration.
#include <cstdint>
#include <string>

struct ApplicationConfig {
  std::string version = "1.0";
  int32_t targetFrameRate = 60;
  int32_t splashScreenDuration = 0;
  bool enableRemoteSettings = false;
  bool enableAds = false;
  bool enableOfflineEarning = false;
  std::string amplitudeAPIKey;  // analytics service key; its value lives in the content
};
