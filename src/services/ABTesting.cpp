#include "services/ABTesting.h"

#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/AnalyticsCenter.h"
#include "services/DataCache.h"
#include "services/UserDataInfos.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::MetaGame::UserDataInfos::UserDataInfos;
using platform::Log;

void ABTesting::Start() {
  for (const ABTestingConfig& config : abTestingConfigs) {
    if (config.forceGroupToOldUser && config.indexOldUserGroup <= 0) {
      Log::Error("[ABTesting] You need to select a group for the old users for AB test : " + config.ABTestName);
    }
    const ABTestingConfig::FinishedConfig& finished = config.finishedConfig;
    if (finished.isABTestFinished && !finished.keepTheirGroups && finished.indexKeepedGroup <= 0) {
      Log::Error("[ABTesting] You need to select an option when AB Test is finished, for ab test : " +
                 config.ABTestName);
    }
  }
}

std::string ABTesting::GetABDataCacheKey(const std::string& abTestName) { return "AB_GROUP_" + abTestName; }

std::string ABTesting::GetABGroupDataCache(const std::string& abTestName) {
  const platform::Json cached = DataCache::GetValue(GetABDataCacheKey(abTestName), "");
  if (cached.is_string()) return cached.get<std::string>();
  Log::Error("[ABTesting] The cached group of " + abTestName + " is not a name: " + cached.dump());
  return "";
}

void ABTesting::CacheGroup(const std::string& abTestName, const std::string& groupName) {
  DataCache::CacheValue(GetABDataCacheKey(abTestName), groupName);
}

const ABTestingConfig* ABTesting::FindConfig(const std::string& abTestName) const {
  for (const ABTestingConfig& config : abTestingConfigs) {
    if (config.ABTestName == abTestName) return &config;
  }
  return nullptr;
}

std::optional<std::string> ABTesting::GetGroup(const std::string& abTestName) {
  const ABTestingConfig* config = FindConfig(abTestName);
  if (!config) {
    Log::Warning("No AB test with name : " + abTestName);
    return std::nullopt;
  }
  const std::string cached = GetABGroupDataCache(abTestName);
  const bool firstLaunch = UserDataInfos::Instance().IsFirstSession;

  if (config->finishedConfig.isABTestFinished) return FinishedGroup(*config, cached);
  if (!cached.empty()) return cached;

  std::optional<std::string> group =
      !firstLaunch && config->forceGroupToOldUser ? OldUserGroup(*config) : Draw(*config);
  if (!group) {
    Log::Warning("Check if the probability are well informed for AB test " + abTestName);
    return std::nullopt;
  }
  CacheGroup(abTestName, *group);
  AnalyticsCenter::SendEvent("ab " + abTestName + " " + *group, AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
  return group;
}

std::optional<std::string> ABTesting::FinishedGroup(const ABTestingConfig& config, const std::string& cached) {
  if (config.finishedConfig.keepTheirGroups) {
    if (cached.empty()) return std::nullopt;
    return cached;
  }
  const int index = config.finishedConfig.indexKeepedGroup - 1;
  if (index < 0) return std::nullopt;
  if (index >= static_cast<int>(config.groups.size())) {
    Log::Warning("Group index " + std::to_string(index) + " does not exist in AB testing " + config.ABTestName);
    return std::nullopt;
  }
  const std::string& group = config.groups[index].groupName;
  CacheGroup(config.ABTestName, group);
  return group;
}

std::optional<std::string> ABTesting::OldUserGroup(const ABTestingConfig& config) {
  if (config.indexOldUserGroup < 1) return std::nullopt;
  const int index = config.indexOldUserGroup - 1;
  if (index >= static_cast<int>(config.groups.size())) {
    Log::Warning("Group index " + std::to_string(index) + " does not exist in AB test " + config.ABTestName);
    return std::nullopt;
  }
  return config.groups[index].groupName;
}

// Each group is as likely as its weight: a position drawn uniformly over the sum of the
// weights lands in the span of one group, in group order.
std::optional<std::string> ABTesting::Draw(const ABTestingConfig& config) {
  int64_t total = 0;
  for (const ABTestingConfig::Group& group : config.groups) total += group.probability > 0 ? group.probability : 0;
  if (total <= 0) return std::nullopt;
  if (total > std::numeric_limits<int>::max()) {
    Log::Error("[ABTesting] The weights of AB test " + config.ABTestName + " add up to more than can be drawn");
    return std::nullopt;
  }
  int position = platform::Random::Range(0, static_cast<int>(total));
  for (const ABTestingConfig::Group& group : config.groups) {
    if (group.probability <= 0) continue;
    if (position < group.probability) return group.groupName;
    position -= group.probability;
  }
  return std::nullopt;
}

std::optional<ABTestingConfig::Group> ABTesting::SetMyGroup(const std::string& abTestName,
                                                            const std::string& groupName) {
  const ABTestingConfig* config = FindConfig(abTestName);
  if (!config) return std::nullopt;
  for (const ABTestingConfig::Group& group : config->groups) {
    if (group.groupName != groupName) continue;
    CacheGroup(abTestName, groupName);
    return group;
  }
  return std::nullopt;
}
