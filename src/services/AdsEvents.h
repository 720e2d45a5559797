#pragma once
// The analytics events of the ad life cycle: asked for ("print"), shown, requested, failed,
// loaded, load retried, and the ads service's start. A key is the step's word, a space and
// the ad type in lower case ("shown interstitial"); the parameters are the location (when
// given), "inter index" (interstitials shown so far this run), then the caller's own.
#include <optional>
#include <string>

#include "services/AD_TYPE.h"
#include "services/AnalyticsParameters.h"
#include "services/INIT_STATE.h"

class AdsEvents {
 public:
  using Parameters = Brannock::Services::ExternalServices::Analytics::Parameters;
  using Extra = std::optional<Parameters>;

  static void BannerPrint(const Extra& extra = std::nullopt);
  static void InterstitialPrint(const std::string& location, const Extra& extra = std::nullopt);
  static void RewardedPrint(const std::string& location, const Extra& extra = std::nullopt);
  static void BannerShown(const Extra& extra = std::nullopt);
  static void InterstitialShown(const std::string& location, const Extra& extra = std::nullopt);
  static void RewardedShown(const std::string& location, const Extra& extra = std::nullopt);
  static void BannerRequestAds(const Extra& extra = std::nullopt);
  static void InterstitialRequestAds(const std::string& location, const Extra& extra = std::nullopt);
  static void RewardedRequestAds(const std::string& location, const Extra& extra = std::nullopt);
  static void BannerFailed(const std::string& error, const Extra& extra = std::nullopt);
  static void InterstitialFailed(const std::string& error, const std::string& location,
                                 const Extra& extra = std::nullopt);
  static void RewardedFailed(const std::string& error, const std::string& location, const Extra& extra = std::nullopt);
  static void BannerLoaded(const Extra& extra = std::nullopt);
  static void InterstitialLoaded(const std::string& location, const Extra& extra = std::nullopt);
  static void RewardedLoaded(const std::string& location, const Extra& extra = std::nullopt);
  static void BannerLoadingRetry(const Extra& extra = std::nullopt);
  static void InterstitialLoadingRetry(int retry, const std::string& location, const Extra& extra = std::nullopt);
  static void RewardedLoadingRetry(int retry, const std::string& location, const Extra& extra = std::nullopt);

  static void PrintAds(AD_TYPE type, const std::string& location = "", const Extra& extra = std::nullopt);
  static void AdsShown(AD_TYPE type, const std::string& location = "", const Extra& extra = std::nullopt);
  static void RequestAds(AD_TYPE type, const std::string& location = "", const Extra& extra = std::nullopt);
  // The error joins the caller's parameters as "error".
  static void AdsFailed(AD_TYPE type, const std::string& error, const std::string& location = "",
                        const Extra& extra = std::nullopt);
  static void AdsLoaded(AD_TYPE type, const std::string& location = "", const Extra& extra = std::nullopt);
  // "Request retry " + type, with the retry number as the value.
  static void AdsLoadingRetry(AD_TYPE type, int value, const std::string& location = "",
                              const Extra& extra = std::nullopt);
  // "ads initialization " + state, with the caller's parameters only.
  static void AdsInitialization(Brannock::Services::ExternalServices::Analytics::INIT_STATE state,
                                const Extra& extra = std::nullopt);

  // "banner", "interstitial", "rewarded", "ads", "crosspromointerstitial".
  static std::string TypeText(AD_TYPE type);

 private:
  static Parameters AdParameters(const std::string& location, const Extra& extra);
  static void Send(const std::string& word, AD_TYPE type, float value, const std::string& location, const Extra& extra);
};
