#pragma once
// What the desktop's stand-in for the publisher's SDK answers about itself.
#include <set>
#include <string>

namespace platform {

struct PublisherSettings {
  std::string channel = "desktop";
  std::string projectId;
  // The policy page; only an http or https address is ever opened.
  std::string privacyPolicyUrl;
  // Whether the SDK has an exit dialog of its own.
  bool supportExit = false;
  // What the activity class's static ForceHideRVBtn answers ("true" when set).
  bool forceHideRewardedButtons = false;
  std::string activityClass = "org.orvane.demo.AppActivity";
  std::string bannerAd = "banner";
  // Ad names shown as rewarded videos; any other full-screen ad is an interstitial.
  std::set<std::string> rewardedAds;
};

}  // namespace platform
