#include "services/AdsEvents.h"

#include <algorithm>
#include <cctype>

#include "services/AdsCenter.h"
#include "services/AnalyticsCenter.h"

using Brannock::Services::DictionnaryExtensions;
using Brannock::Services::ExternalServices::Ads::AdsCenter;
using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;

std::string AdsEvents::TypeText(AD_TYPE type) {
  std::string text = Name(type);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

AdsEvents::Parameters AdsEvents::AdParameters(const std::string& location, const Extra& extra) {
  Parameters parameters;
  if (!location.empty()) parameters["location"] = location;
  parameters["inter index"] = *AdsCenter::NbInterstitialShown;
  // What the caller adds never replaces the two above.
  if (extra) DictionnaryExtensions::Add(parameters, *extra, false);
  return parameters;
}

void AdsEvents::Send(const std::string& word, AD_TYPE type, float value, const std::string& location,
                     const Extra& extra) {
  AnalyticsCenter::SendEvent(word + " " + TypeText(type), value, AdParameters(location, extra),
                             AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}

void AdsEvents::PrintAds(AD_TYPE type, const std::string& location, const Extra& extra) {
  Send("print", type, 1, location, extra);
}
void AdsEvents::AdsShown(AD_TYPE type, const std::string& location, const Extra& extra) {
  Send("shown", type, 1, location, extra);
}
void AdsEvents::RequestAds(AD_TYPE type, const std::string& location, const Extra& extra) {
  Send("request", type, 1, location, extra);
}
void AdsEvents::AdsFailed(AD_TYPE type, const std::string& error, const std::string& location, const Extra& extra) {
  Parameters withError = extra.value_or(Parameters{});
  withError["error"] = error;
  Send("fail", type, 1, location, withError);
}
void AdsEvents::AdsLoaded(AD_TYPE type, const std::string& location, const Extra& extra) {
  Send("loaded", type, 1, location, extra);
}
void AdsEvents::AdsLoadingRetry(AD_TYPE type, int value, const std::string& location, const Extra& extra) {
  Send("Request retry", type, static_cast<float>(value), location, extra);
}
void AdsEvents::AdsInitialization(Brannock::Services::ExternalServices::Analytics::INIT_STATE state,
                                  const Extra& extra) {
  AnalyticsCenter::SendEvent("ads initialization " + Name(state), 1.0f, extra.value_or(Parameters{}),
                             AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}

void AdsEvents::BannerPrint(const Extra& extra) { PrintAds(AD_TYPE::Banner, "", extra); }
void AdsEvents::InterstitialPrint(const std::string& location, const Extra& extra) {
  PrintAds(AD_TYPE::Interstitial, location, extra);
}
void AdsEvents::RewardedPrint(const std::string& location, const Extra& extra) {
  PrintAds(AD_TYPE::Rewarded, location, extra);
}
void AdsEvents::BannerShown(const Extra& extra) { AdsShown(AD_TYPE::Banner, "", extra); }
void AdsEvents::InterstitialShown(const std::string& location, const Extra& extra) {
  AdsShown(AD_TYPE::Interstitial, location, extra);
}
void AdsEvents::RewardedShown(const std::string& location, const Extra& extra) {
  AdsShown(AD_TYPE::Rewarded, location, extra);
}
void AdsEvents::BannerRequestAds(const Extra& extra) { RequestAds(AD_TYPE::Banner, "", extra); }
void AdsEvents::InterstitialRequestAds(const std::string& location, const Extra& extra) {
  RequestAds(AD_TYPE::Interstitial, location, extra);
}
void AdsEvents::RewardedRequestAds(const std::string& location, const Extra& extra) {
  RequestAds(AD_TYPE::Rewarded, location, extra);
}
void AdsEvents::BannerFailed(const std::string& error, const Extra& extra) {
  AdsFailed(AD_TYPE::Banner, error, "", extra);
}
void AdsEvents::InterstitialFailed(const std::string& error, const std::string& location, const Extra& extra) {
  AdsFailed(AD_TYPE::Interstitial, error, location, extra);
}
void AdsEvents::RewardedFailed(const std::string& error, const std::string& location, const Extra& extra) {
  AdsFailed(AD_TYPE::Rewarded, error, location, extra);
}
void AdsEvents::BannerLoaded(const Extra& extra) { AdsLoaded(AD_TYPE::Banner, "", extra); }
void AdsEvents::InterstitialLoaded(const std::string& location, const Extra& extra) {
  AdsLoaded(AD_TYPE::Interstitial, location, extra);
}
void AdsEvents::RewardedLoaded(const std::string& location, const Extra& extra) {
  AdsLoaded(AD_TYPE::Rewarded, location, extra);
}
void AdsEvents::BannerLoadingRetry(const Extra& extra) { AdsLoadingRetry(AD_TYPE::Banner, 1, "", extra); }
void AdsEvents::InterstitialLoadingRetry(int retry, const std::string& location, const Extra& extra) {
  AdsLoadingRetry(AD_TYPE::Interstitial, retry, location, extra);
}
void AdsEvents::RewardedLoadingRetry(int retry, const std::string& location, const Extra& extra) {
  AdsLoadingRetry(AD_TYPE::Rewarded, retry, location, extra);
}
