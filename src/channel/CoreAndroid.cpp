#include "channel/CoreAndroid.h"

#include "channel/AndroidManager.h"

namespace Qx {

std::string CoreAndroid::GetChannel() { return AndroidManager::Instance()->CallString("getChannel"); }
std::string CoreAndroid::GetPrjid() { return AndroidManager::Instance()->CallString("getPrjid"); }
void CoreAndroid::OpenPrivacyPolicy() { AndroidManager::Instance()->CallActivity("openPrivacyPolicy"); }

}  // namespace Qx
