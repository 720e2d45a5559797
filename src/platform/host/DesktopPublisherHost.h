#pragma once
// The publisher's SDK as a desktop stands in for it. Every ad is ready. A full-screen ad
// (rewarded video or interstitial) goes to the ad presenter, which shows it and reports how
// it ended; with no presenter the ad ends at once, watched to the end. Every ad, the banner
// included, is answered with the host's "VideoCallBack" message, because the game mutes its
// sounds when it opens an ad and brings them back on that answer. The banner and the native
// block are remembered for whoever draws them. Every call is journalled to
// <private folder>/publisher.jsonl.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/host/PublisherHost.h"
#include "platform/host/PublisherSettings.h"

namespace platform {

enum class AdKind { RewardedVideo, Interstitial };

struct AdRequest {
  std::string adName;
  AdKind kind = AdKind::Interstitial;
};

// Where the native ad block goes, in screen pixels from the bottom-left corner.
struct NativeAdBlock {
  std::string adName;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

class DesktopPublisherHost : public PublisherHost {
 public:
  // Shows the ad and calls `finish` once (from any thread) with whether it was watched through.
  using AdPresenter = std::function<void(const AdRequest& request, std::function<void(bool)> finish)>;
  using UrlOpener = std::function<bool(const std::string& url)>;

  DesktopPublisherHost(const std::string& privateFolder, PublisherSettings settings);
  // With its own journal (tests).
  DesktopPublisherHost(std::shared_ptr<JsonLineSink> journal, PublisherSettings settings);

  HostValue CallActivity(const std::string& method, const HostArgs& args = {}) override;
  HostValue CallStatic(const std::string& className, const std::string& method, const HostArgs& args = {}) override;

  void SetAdPresenter(AdPresenter presenter) { m_adPresenter = std::move(presenter); }
  void SetExitDialogPresenter(std::function<void()> presenter) { m_exitDialog = std::move(presenter); }
  void SetUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
  // What "java.lang.System.exit(code)" does here; without one it is only logged.
  void SetQuitHandler(std::function<void(int code)> handler) { m_quit = std::move(handler); }

  bool BannerVisible() const { return m_bannerVisible; }
  const std::optional<NativeAdBlock>& NativeBlock() const { return m_nativeBlock; }
  const PublisherSettings& Settings() const { return m_settings; }

 private:
  using Method = HostValue (DesktopPublisherHost::*)(const HostArgs&);
  static const std::map<std::string, Method>& Methods();

  HostValue OpenAd(const HostArgs& args);
  HostValue IsAdReady(const HostArgs& args);
  HostValue CloseAd(const HostArgs& args);
  HostValue OpenYsAd(const HostArgs& args);
  HostValue GetChannel(const HostArgs& args);
  HostValue GetPrjid(const HostArgs& args);
  HostValue OpenPrivacyPolicy(const HostArgs& args);
  HostValue IsSupportExit(const HostArgs& args);
  HostValue OpenExitGame(const HostArgs& args);
  HostValue OpenMoreGame(const HostArgs& args);
  HostValue TJCustomEvent(const HostArgs& args);
  HostValue Answer(const std::string& className, const std::string& method, const HostArgs& args);

  PublisherSettings m_settings;
  AdPresenter m_adPresenter;
  std::function<void()> m_exitDialog;
  UrlOpener m_openUrl;
  std::function<void(int)> m_quit;
  bool m_bannerVisible = false;
  std::optional<NativeAdBlock> m_nativeBlock;
};

}  // namespace platform
