// The names that the analytics events send for the service layer's enumerations.
#include "services/AD_LOCATION.h"
#include "services/AD_TYPE.h"
#include "services/COMPLETION_STATUS.h"
#include "services/CONSENT_TYPE.h"

std::string Name(COMPLETION_STATUS status) { return status == COMPLETION_STATUS::FAIL ? "FAIL" : "COMPLETE"; }

std::string Name(AD_TYPE type) {
  switch (type) {
    case AD_TYPE::Banner:
      return "Banner";
    case AD_TYPE::Interstitial:
      return "Interstitial";
    case AD_TYPE::Rewarded:
      return "Rewarded";
    case AD_TYPE::Ads:
      return "Ads";
    case AD_TYPE::CrossPromoInterstitial:
      return "CrossPromoInterstitial";
  }
  return "Ads";
}

std::string Name(CONSENT_TYPE type) {
  switch (type) {
    case CONSENT_TYPE::ACCEPTED:
      return "ACCEPTED";
    case CONSENT_TYPE::DENIED:
      return "DENIED";
    case CONSENT_TYPE::UNKNOWN:
      return "UNKNOWN";
  }
  return "UNKNOWN";
}

std::string Name(AD_LOCATION location) {
  switch (location) {
    case AD_LOCATION::END_GAMES:
      return "END_GAMES";
    case AD_LOCATION::STAGE:
      return "STAGE";
    case AD_LOCATION::INFINITE:
      return "INFINITE";
    case AD_LOCATION::SHOP:
      return "SHOP";
    case AD_LOCATION::SKIN:
      return "SKIN";
  }
  return "END_GAMES";
}
