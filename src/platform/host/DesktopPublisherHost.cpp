#include "platform/host/DesktopPublisherHost.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/host/HostCallError.h"
#include "platform/io/JsonLinesFile.h"
#include "platform/io/WebAddress.h"

namespace platform {

DesktopPublisherHost::DesktopPublisherHost(const std::string& privateFolder, PublisherSettings settings)
    : DesktopPublisherHost(std::make_shared<JsonLinesFile>(privateFolder + "/publisher.jsonl"), std::move(settings)) {}

DesktopPublisherHost::DesktopPublisherHost(std::shared_ptr<JsonLineSink> journal, PublisherSettings settings)
    : PublisherHost(std::move(journal)), m_settings(std::move(settings)) {}

const std::map<std::string, DesktopPublisherHost::Method>& DesktopPublisherHost::Methods() {
  static const std::map<std::string, Method> methods = {
      {"openAd", &DesktopPublisherHost::OpenAd},
      {"isAdReady", &DesktopPublisherHost::IsAdReady},
      {"closeAd", &DesktopPublisherHost::CloseAd},
      {"openYsAd", &DesktopPublisherHost::OpenYsAd},
      {"getChannel", &DesktopPublisherHost::GetChannel},
      {"getPrjid", &DesktopPublisherHost::GetPrjid},
      {"openPrivacyPolicy", &DesktopPublisherHost::OpenPrivacyPolicy},
      {"isSupportExit", &DesktopPublisherHost::IsSupportExit},
      {"openExitGame", &DesktopPublisherHost::OpenExitGame},
      {"openMoreGame", &DesktopPublisherHost::OpenMoreGame},
      {"TJCustomEvent", &DesktopPublisherHost::TJCustomEvent},
  };
  return methods;
}

HostValue DesktopPublisherHost::CallActivity(const std::string& method, const HostArgs& args) {
  return Answer("", method, args);
}

HostValue DesktopPublisherHost::CallStatic(const std::string& className, const std::string& method,
                                           const HostArgs& args) {
  return Answer(className, method, args);
}

// Runs the call and journals it, failures included.
HostValue DesktopPublisherHost::Answer(const std::string& className, const std::string& method, const HostArgs& args) {
  try {
    HostValue answer;
    if (className.empty()) {
      auto it = Methods().find(method);
      if (it == Methods().end()) throw HostCallError("the host activity has no method '" + method + "'");
      answer = (this->*(it->second))(args);
    } else if (className == m_settings.activityClass && method == "ForceHideRVBtn") {
      answer = std::string(m_settings.forceHideRewardedButtons ? "true" : "false");
    } else if (className == "java.lang.System" && method == "exit") {
      int code = IntArg(method, args, 0);
      Log::Info("publisher - exit(" + std::to_string(code) + ") requested");
      if (m_quit) m_quit(code);
    } else {
      throw HostCallError("no static method '" + method + "' on class '" + className + "'");
    }
    Journal(className, method, args, answer);
    return answer;
  } catch (const HostCallError& error) {
    JournalFailure(className, method, args, error.what());
    throw;
  }
}

HostValue DesktopPublisherHost::OpenAd(const HostArgs& args) {
  const std::string& adName = TextArg("openAd", args, 0);
  if (adName == m_settings.bannerAd) {
    m_bannerVisible = true;
    PostAdResult(adName, true);
    return {};
  }
  AdRequest request{adName, m_settings.rewardedAds.count(adName) ? AdKind::RewardedVideo : AdKind::Interstitial};
  if (!m_adPresenter) {
    PostAdResult(adName, true);
    return {};
  }
  // The presenter must finish before the host goes away; a second finish is ignored.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  m_adPresenter(request, [this, adName, finished](bool success) {
    if (!finished->exchange(true)) PostAdResult(adName, success);
  });
  return {};
}

HostValue DesktopPublisherHost::IsAdReady(const HostArgs& args) {
  TextArg("isAdReady", args, 0);
  return true;
}

HostValue DesktopPublisherHost::CloseAd(const HostArgs& args) {
  const std::string& adName = TextArg("closeAd", args, 0);
  if (adName == m_settings.bannerAd) m_bannerVisible = false;
  if (m_nativeBlock && m_nativeBlock->adName == adName) m_nativeBlock.reset();
  return {};
}

HostValue DesktopPublisherHost::OpenYsAd(const HostArgs& args) {
  m_nativeBlock = NativeAdBlock{TextArg("openYsAd", args, 0), IntArg("openYsAd", args, 1), IntArg("openYsAd", args, 2),
                                IntArg("openYsAd", args, 3), IntArg("openYsAd", args, 4)};
  return {};
}

HostValue DesktopPublisherHost::GetChannel(const HostArgs&) { return m_settings.channel; }

HostValue DesktopPublisherHost::GetPrjid(const HostArgs&) { return m_settings.projectId; }

HostValue DesktopPublisherHost::OpenPrivacyPolicy(const HostArgs&) {
  const std::string& url = m_settings.privacyPolicyUrl;
  if (!WebAddress::IsWebAddress(url)) {
    Log::Warning("publisher - the privacy policy address is not an http(s) address; not opened");
    return {};
  }
  if (m_openUrl) m_openUrl(url);
  return {};
}

HostValue DesktopPublisherHost::IsSupportExit(const HostArgs&) { return m_settings.supportExit; }

HostValue DesktopPublisherHost::OpenExitGame(const HostArgs&) {
  if (m_exitDialog) {
    m_exitDialog();
  } else {
    Log::Info("publisher - exit dialog requested");
  }
  return {};
}

HostValue DesktopPublisherHost::OpenMoreGame(const HostArgs&) {
  Log::Info("publisher - more games page requested");
  return {};
}

HostValue DesktopPublisherHost::TJCustomEvent(const HostArgs& args) {
  TextArg("TJCustomEvent", args, 0);
  if (args.size() > 1) TextArg("TJCustomEvent", args, 1);
  return {};
}

}  // namespace platform
