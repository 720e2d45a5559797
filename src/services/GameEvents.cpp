#include "services/GameEvents.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Reachability.h"
#include "platform/setup/DeviceServices.h"
#include "services/AnalyticsCenter.h"
#include "services/DataCache.h"
#include "services/SessionBehaviour.h"

using Brannock::Services::DictionnaryExtensions;
using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using platform::Json;

namespace {

// Leading and trailing "(" go; a closing parenthesis stays.
std::string TrimOpeningParentheses(const std::string& text) {
  const size_t first = text.find_first_not_of('(');
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of('(');
  return text.substr(first, last - first + 1);
}

}  // namespace

void GameEvents::Send(const std::string& key, float value, const std::optional<Parameters>& parameters) {
  AnalyticsCenter::SendEvent(key, value, parameters, AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
}

GameEvents::Parameters GameEvents::ModeAndLevel() {
  return Parameters{{"mode", lastModeNameStarted->value_or("")}, {"level", *lastLevelStarted}};
}

// ---------------------------------------------------------------------------------------------
// Launch

void GameEvents::Init() {
  if (*_initialized) return;
  _initialized = true;
  lastStageCleared = std::make_shared<Counters>();
  numberOfAttempt = std::make_shared<Counters>();
  numberOfRetry = std::make_shared<Counters>();
  Reachability();
  platform::GameObject& hook = platform::GameObject::Create("SessionBehaviour");
  hook.AddComponent<SessionBehaviour>();
  platform::Object::DontDestroyOnLoad(hook);

  std::optional<Json> stored = DataCache::GetJSONObject(EVENTS_CACHEKEY);
  if (!stored) {
    // Nothing is stored until a case ends, so every launch before that counts as the first.
    SessionCountEvent();
    return;
  }
  // The counters come in before the launch count is saved: that save writes them too, and
  // a launch in which no case ends must not store them empty.
  LoadCounters(*stored, "numberOfRetries", **numberOfRetry);
  LoadCounters(*stored, "lastStageCleared", **lastStageCleared);
  LoadCounters(*stored, "numberOfAttempt", **numberOfAttempt);
  auto count = stored->find("sessionCount");
  if (count == stored->end()) return;
  if (!count->is_number_integer()) {
    platform::Log::Error("GameEvents - the stored session count is not a whole number: " + count->dump());
    return;
  }
  sessionCount = count->get<int>() + 1;
  SessionCountEvent();
  Save();
}

void GameEvents::LoadCounters(const Json& stored, const char* member, Counters& into) {
  auto found = stored.find(member);
  if (found == stored.end()) return;
  if (!found->is_object()) {
    platform::Log::Error(std::string("GameEvents - the stored ") + member + " is not an object");
    return;
  }
  for (const auto& [key, value] : found->items()) {
    if (value.is_number_integer())
      into[key] = value.get<int>();
    else
      platform::Log::Error(std::string("GameEvents - skipped ") + member + " entry " + key + ": " + value.dump());
  }
}

void GameEvents::Save() {
  Json stored = Json::object();
  stored["numberOfRetries"] = DictionnaryExtensions::ConvertToJSON(numberOfRetry->get()).value_or(Json::object());
  stored["lastStageCleared"] = DictionnaryExtensions::ConvertToJSON(lastStageCleared->get()).value_or(Json::object());
  stored["numberOfAttempt"] = DictionnaryExtensions::ConvertToJSON(numberOfAttempt->get()).value_or(Json::object());
  stored["sessionCount"] = *sessionCount;
  DataCache::CacheJSONObject(EVENTS_CACHEKEY, stored);
}

void GameEvents::Reachability() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  const platform::NetworkReachability state = devices && devices->reachability
                                                  ? devices->reachability->internetReachability()
                                                  : platform::NetworkReachability::NotReachable;
  Send("reachability", 1, Parameters{{"status", std::string(platform::Reachability::Name(state))}});
}

void GameEvents::SessionCountEvent() { Send("session count", static_cast<float>(*sessionCount)); }

void GameEvents::SessionTimeEvent() { Send("session time", platform::Time::unscaledTime() - *lastFocusTime); }

// ---------------------------------------------------------------------------------------------
// Cases

void GameEvents::StartGame(const std::string& modeName, int level, const std::string& skinName) {
  Init();
  timeGameStarted = platform::Time::unscaledTime();
  lastLevelStarted = level;
  lastModeNameStarted = modeName;
  if (!skinName.empty()) Send("play skin", 1, Parameters{{"name", skinName}});
  Send("game started", 1, ModeAndLevel());
}

void GameEvents::EndGame(COMPLETION_STATUS status, int score, const std::string& deathItem, int completion) {
  Init();
  const std::string mode = lastModeNameStarted->value_or("");
  Send("game ended", 1,
       Parameters{{"mode", mode},
                  {"score", static_cast<float>(score)},
                  {"status", Name(status)},
                  {"level", *lastLevelStarted},
                  {"deathItem", TrimOpeningParentheses(deathItem)},
                  {"completion", completion}});
  Send("game score", 1, Parameters{{"mode", mode}, {"level", *lastLevelStarted}, {"score", score}});
  CountAttemptOrRetry(status);
  Save();
  Send("game time", platform::Time::unscaledTime() - *timeGameStarted, ModeAndLevel());
}

// A level not cleared yet counts one more attempt (and, when won, becomes the cleared one);
// a cleared level counts one more replay.
void GameEvents::CountAttemptOrRetry(COMPLETION_STATUS status) {
  const std::string mode = lastModeNameStarted->value_or("");
  const int level = *lastLevelStarted;
  Counters& cleared = **lastStageCleared;
  Counters& attempts = **numberOfAttempt;
  if (cleared.find(mode) == cleared.end()) cleared[mode] = -1;
  if (cleared[mode] < level) {
    const int attempt = ++attempts[mode];
    Send("game attempt", static_cast<float>(attempt), ModeAndLevel());
    if (status == COMPLETION_STATUS::COMPLETE) {
      Send("game reached", 1, ModeAndLevel());
      cleared[mode] = level;
      attempts[mode] = 0;
    }
    return;
  }
  ++(**numberOfRetry)[mode + std::to_string(level)];
  Send("game retry", 1, ModeAndLevel());
}

void GameEvents::StarsCollected(int totalCount, int stageCount, int level) {
  Init();
  Send("stars", static_cast<float>(totalCount));
  Send("stage stars", static_cast<float>(stageCount), Parameters{{"level", level}});
}

void GameEvents::AchievementUnlocked(const std::string& achievement, int value) {
  Init();
  // The achievement's value travels as the event's value: the center writes that into the
  // "value" parameter, so a separate "value" parameter would be lost.
  Send("achievement unlocked", static_cast<float>(value), Parameters{{"name", achievement}});
}

// ---------------------------------------------------------------------------------------------
// Menus

void GameEvents::OpenMenu(const std::string& menu) {
  Init();
  if (lastOpenedMenuName->has_value()) CloseMenu(**lastOpenedMenuName);
  lastOpenedMenuName = menu;
  lastOpenedMenuTime = platform::Time::unscaledTime();
  Send("open menu", 1, Parameters{{"name", menu}});
}

void GameEvents::CloseMenu(const std::string& menu) {
  Init();
  Send("close menu", platform::Time::unscaledTime() - *lastOpenedMenuTime, Parameters{{"name", menu}});
}
