#include "content/minigames/MinigamePanels.h"

#include "content/minigames/analyse_dna/AnalyseDNAPanelContent.h"
#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/find/CollectStep.h"
#include "content/minigames/find/FindStep.h"
#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "content/minigames/mugshot/MugshotPanelContent.h"
#include "content/minigames/photo/PhotoPanelContent.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "content/minigames/rotate/RotateStep.h"
#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "game/MinigamePanelRegistry.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"

namespace content {
namespace {

// One kind's panel: hidden until the HUD opens it, filed with the UI manager and registered
// for the kind's manager.
template <class Manager, class Panel>
void Place(const MainSceneLayout& layout, Panel& panel) {
  panel.gameObject().SetActive(false);
  layout.AddPanel(panel);
  MinigamePanelRegistry::Register<Manager, Panel>();
}

}  // namespace

void MinigamePanels::Build(const MainSceneLayout& layout) {
  platform::Transform& parent = *layout.panels;
  Place<MugshotMinigameManager>(layout, MugshotPanelContent::Build(parent));
  Place<PhotoMinigameManager>(layout, PhotoPanelContent::Build(parent));
  Place<RevealBrushMinigameManager>(layout, RevealBrushStep::BuildPanel(parent));
  Place<ScanMinigameManager>(layout, ScanStep::BuildPanel(parent));
  Place<ScanCulpritMinigameManager>(layout, ScanCulpritStep::BuildPanel(parent));
  Place<DrawMinigameManager>(layout, DrawStep::BuildPanel(parent));
  Place<FindMinigameManager>(layout, FindStep::BuildPanel(parent));
  Place<CollectMinigameManager>(layout, CollectStep::BuildPanel(parent));
  Place<LineUpMinigameManager>(layout, LineUpPanelContent::Build(parent));
  Place<WitnessMinigameManager>(layout, WitnessPanelContent::Build(parent));
  Place<ChoiceMinigameManager>(layout, ChoicePanelContent::Build(parent));
  Place<PuzzleMinigameManager>(layout, PuzzleStep::BuildPanel(parent));
  Place<RotateMinigameManager>(layout, RotateStep::BuildPanel(parent));
  Place<AnalyseDNAMinigameManager>(layout, AnalyseDNAPanelContent::Build(parent));
  Place<LieDetectorCulpritMinigameManager>(layout, LieDetectorStep::BuildPanel(parent));
}

}  // namespace content
