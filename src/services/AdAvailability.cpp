#include "services/AdAvailability.h"

#include <optional>

#include "services/ABTesting.h"
#include "services/AdsCenter.h"

using Brannock::Services::ExternalServices::Ads::AdsCenter;

bool AdAvailability::canWatchInterstitial(bool isAdsEnabled, int levelFinishedCount) {
  if (!isAdsEnabled) return false;
  ABTesting* tests = ABTesting::Instance();
  const std::optional<std::string> group = tests ? tests->GetGroup(NO_FIRST_LEVEL_AD_TEST) : std::nullopt;
  if (group != REFERENCE_GROUP && levelFinishedCount <= 0) return false;
  if (!AdsCenter::IsInitialized()) return false;
  return AdsCenter::Instance->get()->IsInterstitialReady();
}

bool AdAvailability::canWatchRewardedVideo(bool isAdsEnabled, bool networkReachable) {
  if (!isAdsEnabled || !networkReachable || !AdsCenter::IsInitialized()) return false;
  return AdsCenter::Instance->get()->IsRewardedReady();
}
