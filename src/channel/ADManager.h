#pragma once
// The publisher's advertising: opens ads (banner, interstitials, rewarded videos, native
// blocks), tells whether one can show now, and hands each ad's result to the callbacks
// waiting for it. The host reports a result as the message "VideoCallBack" with the text
// "<adName>#true" or "<adName>#false". The game's sounds are muted while an ad is up.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/SceneAudioSources.h"
#include "channel/IAD.h"
#include "channel/NativeAdRect.h"
#include "services/ComponentSingleton.h"

namespace Qx {

class ADManager : public Extend::ComponentSingleton<ADManager, IAD> {
 public:
  using CallBack = std::function<void(bool)>;

  // Nothing happens (the callback is never called) when the ad is not ready.
  void OpenAd(const std::string& adName, CallBack callBackFun);
  bool IsAdReady(const std::string& adName);
  void CloseAd(const std::string& adName);
  // The native block over `rect`, placed in screen pixels.
  void OpenNativeAd(const platform::RectTransform& rect, const std::string& adName);
  void OpenNativeAd(const NativeAdRect& rect, const std::string& adName);

  // Adds a callback to those waiting for the result of `adName`.
  void AddCallBackFun(const std::string& adName, CallBack callBackFun);
  // The host's answer: "<adName>#<true|false>".
  void VideoCallBack(const std::string& message);
  // Stops waiting for the result of `adName` (the game gave up on it): its callbacks are
  // dropped and the game's sounds come back.
  void GiveUpAd(const std::string& adName);

  void Awake() override;

 private:
  void UnmuteSources();

  std::map<std::string, std::vector<CallBack>> m_callBacks;
  std::vector<SceneAudioSources::Source> m_mutedSources;
};

}  // namespace Qx
