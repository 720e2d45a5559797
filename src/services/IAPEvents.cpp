#include "services/IAPEvents.h"

#include "services/AnalyticsCenter.h"

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;

void IAPEvents::BuyNoAds() { AnalyticsCenter::SendEvent("buy no ads", AnalyticsCenter::DEFAULT_PROVIDERS_MASK); }
