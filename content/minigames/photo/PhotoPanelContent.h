#pragma once
// Builds the photo minigame's screen under the UI manager: a bar of instant-photo slots at
// the bottom (one per evidence, up to four) with their check marks, and a guide at the top.
// Nothing on it takes presses, so the finger reaches the input surface below.
#include "minigames/photo/PhotoMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class PhotoPanelContent {
 public:
  static constexpr int kSlotCount = 4;

  static PhotoMinigamePanel& Build(platform::Transform& parent, int slots = kSlotCount);
};

}  // namespace content
