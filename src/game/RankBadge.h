#pragma once
// The badge picture of a rank: the last badge whose starting rank the player has reached.
#include <cstdint>
#include <memory>

#include "platform/render/Sprite.h"

class RankBadge {
 public:
  // None when the configuration lists no badge for the rank.
  static std::shared_ptr<platform::Sprite> ForRank(uint64_t diamonds);
};
