#include "channel/PayAndroid.h"

#include "channel/AndroidManager.h"

namespace Qx {

bool PayAndroid::IsSupportExit() { return AndroidManager::Instance()->CallBool("isSupportExit"); }
void PayAndroid::OpenExitGame() { AndroidManager::Instance()->CallActivity("openExitGame"); }
void PayAndroid::OpenMoreGame() { AndroidManager::Instance()->CallActivity("openMoreGame"); }

}  // namespace Qx
