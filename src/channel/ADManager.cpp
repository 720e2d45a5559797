#include "channel/ADManager.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/host/PublisherHost.h"

namespace Qx {
namespace {

bool IsTrueWord(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word == "true";
}

}  // namespace

void ADManager::Awake() {
  RegisterMessage(platform::PublisherHost::kVideoCallBack,
                  [this](const std::string& message) { VideoCallBack(message); });
}

void ADManager::OpenAd(const std::string& adName, CallBack callBackFun) {
  platform::Log::Info("ADManger OpenAd : " + adName);
  if (!IsAdReady(adName)) return;
  if (callBackFun) AddCallBackFun(adName, std::move(callBackFun));
  // The ad brings its own sound; the game's comes back with the ad's result.
  std::vector<SceneAudioSources::Source> muted = SceneAudioSources::MuteUnmuted();
  m_mutedSources.insert(m_mutedSources.end(), muted.begin(), muted.end());
  if (mInterface) mInterface->OpenAd(adName);
}

bool ADManager::IsAdReady(const std::string& adName) { return mInterface && mInterface->IsAdReady(adName); }

void ADManager::CloseAd(const std::string& adName) {
  platform::Log::Info("ADManger CloseAd : " + adName);
  if (mInterface) mInterface->CloseAd(adName);
}

void ADManager::OpenNativeAd(const platform::RectTransform& rect, const std::string& adName) {
  OpenNativeAd(NativeAdRect::Measure(rect), adName);
}

void ADManager::OpenNativeAd(const NativeAdRect& rect, const std::string& adName) {
  const float scaleX = rect.screenWidth / rect.canvasWidth;
  const float scaleY = rect.screenHeight / rect.canvasHeight;
  const int x = static_cast<int>(rect.x * scaleX);
  const int width = static_cast<int>(rect.width * scaleX);
  const int y = static_cast<int>(rect.y * scaleY);
  const int height = static_cast<int>(rect.height * scaleY);
  if (mInterface) mInterface->OpenYsAd(adName, width, height, x, y);
}

void ADManager::AddCallBackFun(const std::string& adName, CallBack callBackFun) {
  if (!callBackFun) {
    platform::Log::Error("AddCallBackFun callBackFun is null !");
    return;
  }
  m_callBacks[adName].push_back(std::move(callBackFun));
}

void ADManager::VideoCallBack(const std::string& message) {
  const size_t hash = message.rfind('#');
  if (hash == std::string::npos) {
    platform::Log::Error("ADManger VideoCallBack without a result: '" + message + "'");
    return;
  }
  const std::string adName = message.substr(0, hash);
  const bool success = IsTrueWord(message.substr(hash + 1));

  UnmuteSources();
  auto waiting = m_callBacks.find(adName);
  if (waiting == m_callBacks.end()) return;
  std::vector<CallBack> callBacks = std::move(waiting->second);
  m_callBacks.erase(waiting);
  for (const CallBack& callBack : callBacks) callBack(success);
}

void ADManager::GiveUpAd(const std::string& adName) {
  m_callBacks.erase(adName);
  UnmuteSources();
}

void ADManager::UnmuteSources() {
  std::vector<SceneAudioSources::Source> muted = std::move(m_mutedSources);
  m_mutedSources.clear();
  for (const SceneAudioSources::Source& source : muted) source.setMute(false);
}

}  // namespace Qx
