#include "platform/host/ScriptedPublisherHost.h"

#include <algorithm>

#include "platform/host/HostCallError.h"

namespace platform {

ScriptedPublisherHost::ScriptedPublisherHost(PublisherSettings settings, AdsMode ads,
                                             std::shared_ptr<JsonLineSink> journal)
    : PublisherHost(std::move(journal)), m_settings(std::move(settings)), m_ads(ads) {
  m_staticAnswers[{m_settings.activityClass, "ForceHideRVBtn"}] =
      HostValue(std::string(m_settings.forceHideRewardedButtons ? "true" : "false"));
  m_staticAnswers[{"java.lang.System", "exit"}] = HostValue();
}

std::optional<AdsMode> ScriptedPublisherHost::ParseAdsMode(std::string_view text) {
  if (text == "ready") return AdsMode::Ready;
  if (text == "none") return AdsMode::None;
  if (text == "fail") return AdsMode::Fail;
  return std::nullopt;
}

HostValue ScriptedPublisherHost::CallActivity(const std::string& method, const HostArgs& args) {
  HostValue answer;
  try {
    answer = ActivityAnswer(method, args);
  } catch (const HostCallError& error) {
    Fail("", method, args, error.what());
  }
  return Record("", method, args, std::move(answer));
}

HostValue ScriptedPublisherHost::CallStatic(const std::string& className, const std::string& method,
                                            const HostArgs& args) {
  auto it = m_staticAnswers.find({className, method});
  if (it == m_staticAnswers.end() || !it->second) {
    Fail(className, method, args, "no static method '" + method + "' on class '" + className + "'");
  }
  return Record(className, method, args, *it->second);
}

HostValue ScriptedPublisherHost::ActivityAnswer(const std::string& method, const HostArgs& args) {
  static const char* const kNoResult[] = {"openAd",       "closeAd",      "openYsAd",     "openPrivacyPolicy",
                                          "openExitGame", "openMoreGame", "TJCustomEvent"};
  if (method == "openAd") OpenAd(TextArg(method, args, 0));
  auto set = m_answers.find(method);
  if (set != m_answers.end()) return set->second;
  if (method == "isAdReady") return m_ads != AdsMode::None;
  if (method == "getChannel") return m_settings.channel;
  if (method == "getPrjid") return m_settings.projectId;
  if (method == "isSupportExit") return m_settings.supportExit;
  if (std::find(std::begin(kNoResult), std::end(kNoResult), method) != std::end(kNoResult)) return {};
  throw HostCallError("the host activity has no method '" + method + "'");
}

void ScriptedPublisherHost::OpenAd(const std::string& adName) {
  if (m_hold) {
    m_held.push_back(adName);
  } else {
    PostAdResult(adName, m_ads == AdsMode::Ready);
  }
}

void ScriptedPublisherHost::ReleaseHeldAds() {
  std::vector<std::string> held = std::move(m_held);
  m_held.clear();
  for (const std::string& adName : held) PostAdResult(adName, m_ads == AdsMode::Ready);
}

void ScriptedPublisherHost::SetAnswer(const std::string& method, HostValue answer) {
  m_answers[method] = std::move(answer);
}

void ScriptedPublisherHost::SetStaticAnswer(const std::string& className, const std::string& method, HostValue answer) {
  m_staticAnswers[{className, method}] = std::move(answer);
}

void ScriptedPublisherHost::FailStatic(const std::string& className, const std::string& method) {
  m_staticAnswers[{className, method}] = std::nullopt;
}

int ScriptedPublisherHost::CountCalls(const std::string& method) const {
  return static_cast<int>(
      std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& c) { return c.method == method; }));
}

HostValue ScriptedPublisherHost::Record(const std::string& className, const std::string& method, const HostArgs& args,
                                        HostValue answer) {
  m_calls.push_back({className, method, args, answer});
  Journal(className, method, args, answer);
  return answer;
}

void ScriptedPublisherHost::Fail(const std::string& className, const std::string& method, const HostArgs& args,
                                 const std::string& error) {
  m_calls.push_back({className, method, args, {}});
  JournalFailure(className, method, args, error);
  throw HostCallError(error);
}

}  // namespace platform
