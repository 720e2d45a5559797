#include "game/CaseTables.h"

#include "data/Constant.h"
#include "platform/core/Resources.h"

LevelConfig* CaseTables::GetLevelConfig(int32_t levelIndex, CaseType caseType) {
  switch (caseType) {
    case CaseType::FamousCase:
      return Constant::GetFamousLevelConfig(levelIndex);
    case CaseType::VIPCase:
      return Constant::GetVIPLevelConfig(levelIndex);
    case CaseType::SecretCase:
      return Constant::GetSecretLevelConfig(levelIndex);
    case CaseType::NormalCase:
    case CaseType::ColdCase:
      break;
  }
  return Constant::GetNewLevelConfig(levelIndex);
}

std::shared_ptr<platform::Sprite> CaseTables::CulpritPicture(int32_t levelIndex, CaseType caseType) {
  const LevelConfig* row = GetLevelConfig(levelIndex, caseType);
  return row ? platform::Resources::Load<platform::Sprite>(row->characterSprite) : nullptr;
}
