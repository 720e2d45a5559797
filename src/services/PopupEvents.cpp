#include "services/PopupEvents.h"

#include "services/AnalyticsCenter.h"

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::Parameters;

void PopupEvents::ShowPopup(const std::string& name, const std::string& location) {
  AnalyticsCenter::SendEvent("show popup", Parameters{{"name", name}, {"location", location}},
                             AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}

void PopupEvents::ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
