#include "channel/TjAndroid.h"

#include "channel/AndroidManager.h"

namespace Qx {

void TjAndroid::TJCustomEvent(const std::string& eventId) {
  AndroidManager::Instance()->CallActivity("TJCustomEvent", {eventId});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) {
  AndroidManager::Instance()->CallActivity("TJCustomEvent", {eventId, label});
}

}  // namespace Qx
