#pragma once
// Builds the analyse DNA minigame's screen under the UI manager: the title, the recipe
// column at the left (level with the tube, so each band ends beside its mark), a row of
// three liquid buttons with the retry button at the bottom, and the card of the face that
// is revealed at the end.
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class AnalyseDNAPanelContent {
 public:
  static AnalyseDNAMinigamePanel& Build(platform::Transform& parent);
};

}  // namespace content
