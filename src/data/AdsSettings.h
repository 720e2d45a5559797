#pragma once
// Ads section of the configuration; ad placement itself goes through the main scene.
#include <cstdint>
#include <optional>
#include <string_view>

struct AdsSettings {
  enum class Banner { None = 0, Bottom = 1, Top = 2 };

  int32_t lifetimeCollectBeforeInterstitial = 1;
  float delayBetweenInterstitials = 0;  // seconds
  float delayFirstInterstitial = 0;     // seconds
  Banner banner = Banner::None;
  bool useSmartBanner = false;
  bool isFirstInterstitial = false;

  static std::optional<Banner> BannerFromName(std::string_view name) {
    if (name == "None") return Banner::None;
    if (name == "Bottom") return Banner::Bottom;
    if (name == "Top") return Banner::Top;
    return std::nullopt;
  }
};
