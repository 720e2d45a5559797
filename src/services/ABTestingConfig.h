#pragma once
// One A/B test as the scene author sets it up: its groups with their weights, what players
// who were already playing before the test get, and what happens once the test is over.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class ABTestingConfig {
 public:
  struct Group {
    std::string groupName;
    int probability = 0;  // weight of the draw

    Group() = default;
    Group(std::string name, int weight) : groupName(std::move(name)), probability(weight) {}
    // A group named after its position: "A" to "Z", then "OTHER".
    explicit Group(int index, int weight = 0) : groupName(GetGroupKey(index)), probability(weight) {}
  };

  struct FinishedConfig {
    bool isABTestFinished = false;
    bool keepTheirGroups = false;
    int indexKeepedGroup = 0;  // 1-based; 0 = none chosen
  };

  std::string ABTestName;
  std::vector<Group> groups;
  bool forceGroupToOldUser = false;
  int indexOldUserGroup = 0;  // 1-based; 0 = none chosen
  FinishedConfig finishedConfig;

  // Below 0 counts as 0; 0-25 give "A"-"Z"; 26 and above "OTHER".
  static std::string GetGroupKey(int index);

  // A test from its content form; nothing (and what is wrong) when a field has the wrong type.
  //   {"ABTestName": "...", "groups": [{"groupName": "...", "probability": 1}],
  //    "forceGroupToOldUser": false, "indexOldUserGroup": 0,
  //    "finishedConfig": {"isABTestFinished": false, "keepTheirGroups": false, "indexKeepedGroup": 0}}
  static std::optional<ABTestingConfig> FromJson(const platform::Json& json, std::string& error);
  static std::optional<std::vector<ABTestingConfig>> ListFromJson(const platform::Json& json, std::string& error);
};
