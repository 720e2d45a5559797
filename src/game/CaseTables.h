#pragma once
// The row of the case tables that describes a case, chosen by its type: the famous, VIP and
// secret tables for those cases, the regular table for regular and cold cases.
#include <cstdint>
#include <memory>

#include "data/CaseType.h"
#include "data/LevelConfig.h"
#include "platform/render/Sprite.h"

class CaseTables {
 public:
  // The row, or none (with an error line) when the tables lack it.
  static LevelConfig* GetLevelConfig(int32_t levelIndex, CaseType caseType);
  // The culprit's picture of that row, or none.
  static std::shared_ptr<platform::Sprite> CulpritPicture(int32_t levelIndex, CaseType caseType);
};
