#pragma once
// Puts the player, once and for good, in one group of each configured A/B test. A group is
// drawn by weight on the first request and kept in the data cache under "AB_GROUP_" + name;
// players who were playing before a test began can be given a fixed group, and a finished
// test either keeps everyone where they are or moves everyone to one group. Every fresh draw
// is reported as the analytics event "ab <test> <group>".
//
// The object placed in the scene (with its tests set by content) is found on first use; when
// the scene holds none, one with no tests is made.
#include <optional>
#include <string>
#include <vector>

#include "services/ABTestingConfig.h"
#include "services/AutoSingleton.h"

class ABTesting : public AutoSingleton<ABTesting> {
 public:
  // set by content
  std::vector<ABTestingConfig> abTestingConfigs;

  // The player's group in the test, or none.
  std::optional<std::string> GetGroup(const std::string& abTestName);
  // Stores the named group as the player's, when the test and the group exist.
  std::optional<ABTestingConfig::Group> SetMyGroup(const std::string& abTestName, const std::string& groupName);

  static std::string GetABDataCacheKey(const std::string& abTestName);
  // The cached group name; empty when none.
  static std::string GetABGroupDataCache(const std::string& abTestName);

 protected:
  // Reports the tests whose configuration cannot work.
  void Start() override;

 private:
  const ABTestingConfig* FindConfig(const std::string& abTestName) const;
  std::optional<std::string> FinishedGroup(const ABTestingConfig& config, const std::string& cached);
  std::optional<std::string> OldUserGroup(const ABTestingConfig& config);
  static std::optional<std::string> Draw(const ABTestingConfig& config);
  static void CacheGroup(const std::string& abTestName, const std::string& groupName);
};
