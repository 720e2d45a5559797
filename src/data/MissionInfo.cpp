#include "data/MissionInfo.h"

std::string MissionInfo::GetMissionTypeString() const {
  std::string text = MiniGameTypeName(miniGameType);
  if (!subGameType.empty()) text += "_" + subGameType;
  return text;
}
