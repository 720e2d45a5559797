#include "game/RankBadge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "data/GameAssets.h"
#include "game/CurrentSettings.h"
#include "platform/core/Resources.h"

std::shared_ptr<platform::Sprite> RankBadge::ForRank(uint64_t diamonds) {
  const GameAssets* assets = ApplicationManager::assets();
  if (!assets) return nullptr;
  const std::vector<int32_t>& levels = CurrentSettings::Game().changeOfBadgeLevels;
  std::string path;
  for (size_t i = 0; i < assets->badges.size() && i < levels.size(); ++i) {
    if (diamonds >= static_cast<uint64_t>(std::max(levels[i], 0))) path = "badges/" + assets->badges[i];
  }
  return path.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(path);
}
