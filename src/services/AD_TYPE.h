#pragma once
// The kinds of ad that the ad events and the ads center tell apart.
#include <string>

enum class AD_TYPE { Banner = 0, Interstitial = 1, Rewarded = 2, Ads = 3, CrossPromoInterstitial = 4 };

// "Banner", "Interstitial", "Rewarded", "Ads", "CrossPromoInterstitial".
std::string Name(AD_TYPE type);
