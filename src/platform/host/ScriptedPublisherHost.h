#pragma once
// The publisher's SDK as tests and the headless game script it. The ads mode decides what
// every ad does: ready (shown and watched through: "<ad>#true"), none (never ready; an ad
// opened anyway reports "<ad>#false") or fail (ready, but the ad reports "<ad>#false").
// Answers come from the settings unless a test sets its own per method. Every call is
// remembered, and journalled when a journal is given.
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/PublisherHost.h"
#include "platform/host/PublisherSettings.h"

namespace platform {

enum class AdsMode { Ready, None, Fail };

class ScriptedPublisherHost : public PublisherHost {
 public:
  struct Call {
    std::string className;  // empty for a call on the activity
    std::string method;
    HostArgs args;
    HostValue answer;
  };

  explicit ScriptedPublisherHost(PublisherSettings settings = {}, AdsMode ads = AdsMode::Ready,
                                 std::shared_ptr<JsonLineSink> journal = nullptr);

  // "ready", "none" or "fail".
  static std::optional<AdsMode> ParseAdsMode(std::string_view text);

  HostValue CallActivity(const std::string& method, const HostArgs& args = {}) override;
  HostValue CallStatic(const std::string& className, const std::string& method, const HostArgs& args = {}) override;

  void SetAds(AdsMode mode) { m_ads = mode; }
  AdsMode Ads() const { return m_ads; }
  void SetAnswer(const std::string& method, HostValue answer);
  void SetStaticAnswer(const std::string& className, const std::string& method, HostValue answer);
  // From now on this static call fails, as a missing class or method does.
  void FailStatic(const std::string& className, const std::string& method);

  // While held, opened ads wait (a host that never answers) until ReleaseHeldAds answers
  // them, oldest first, as the ads mode then in force says.
  void HoldAdResults(bool hold) { m_hold = hold; }
  void ReleaseHeldAds();
  const std::vector<std::string>& HeldAds() const { return m_held; }

  const std::vector<Call>& Calls() const { return m_calls; }
  int CountCalls(const std::string& method) const;
  void ClearCalls() { m_calls.clear(); }

 private:
  using StaticKey = std::pair<std::string, std::string>;

  HostValue ActivityAnswer(const std::string& method, const HostArgs& args);
  void OpenAd(const std::string& adName);
  HostValue Record(const std::string& className, const std::string& method, const HostArgs& args, HostValue answer);
  [[noreturn]] void Fail(const std::string& className, const std::string& method, const HostArgs& args,
                         const std::string& error);

  PublisherSettings m_settings;
  AdsMode m_ads;
  bool m_hold = false;
  std::map<std::string, HostValue> m_answers;
  std::map<StaticKey, std::optional<HostValue>> m_staticAnswers;  // nullopt: the call fails
  std::vector<std::string> m_held;
  std::vector<Call> m_calls;
};

}  // namespace platform
