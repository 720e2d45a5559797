#pragma once
// The application manager's two ad checks, over the ads center and the "NoFirstLevelAd" test.
// The application manager passes its own state in and forwards its canWatchInterstitial and
// canWatchRewardedVideo here.
#include <string>

class AdAvailability {
 public:
  static constexpr const char* NO_FIRST_LEVEL_AD_TEST = "NoFirstLevelAd";
  static constexpr const char* REFERENCE_GROUP = "Ref";

  // False with ads disabled, while a player outside the reference group of "NoFirstLevelAd"
  // has finished no case, or while the ads center is not initialised; otherwise whether it
  // has an interstitial ready.
  static bool canWatchInterstitial(bool isAdsEnabled, int levelFinishedCount);
  // Ads enabled, the device online, the ads center initialised and a video ready.
  static bool canWatchRewardedVideo(bool isAdsEnabled, bool networkReachable);
};
