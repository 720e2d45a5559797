#include "channel/ADAndroid.h"

#include "channel/AndroidManager.h"

namespace Qx {

void ADAndroid::OpenAd(const std::string& adName) { AndroidManager::Instance()->CallActivity("openAd", {adName}); }

bool ADAndroid::IsAdReady(const std::string& adName) {
  return AndroidManager::Instance()->CallBool("isAdReady", {adName});
}

void ADAndroid::CloseAd(const std::string& adName) { AndroidManager::Instance()->CallActivity("closeAd", {adName}); }

void ADAndroid::OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
  AndroidManager::Instance()->CallActivity("openYsAd", {adName, width, height, x, y});
}

}  // namespace Qx
