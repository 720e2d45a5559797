#include "services/GDPREvents.h"

#include "services/AnalyticsCenter.h"

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::Parameters;

void GDPREvents::GDPRPopupShow(bool isCustom, const std::string& location) {
  AnalyticsCenter::SendEvent("GDPR popup show", Parameters{{"custom", isCustom}, {"location", location}},
                             AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}

void GDPREvents::GDPRStatusChanged(CONSENT_TYPE type, bool isCustom, const std::string& location) {
  AnalyticsCenter::SendEvent("GDPR popup consent",
                             Parameters{{"consent", Name(type)}, {"custom", isCustom}, {"location", location}},
                             AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}
