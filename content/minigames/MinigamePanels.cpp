#include "content/minigames/MinigamePanels.h"

#include "content/minigames/mugshot/MugshotPanelContent.h"
#include "content/minigames/photo/PhotoPanelContent.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "minigames/photo/PhotoMinigameManager.h"

namespace content {

void MinigamePanels::Build(const MainSceneLayout& layout) {
  MugshotMinigamePanel& mugshot = MugshotPanelContent::Build(*layout.panels);
  layout.AddPanel(mugshot);
  MugshotMinigameManager::attachedUI = mugshot;
  PhotoMinigamePanel& photo = PhotoPanelContent::Build(*layout.panels);
  layout.AddPanel(photo);
  PhotoMinigameManager::attachedUI = photo;
}

}  // namespace content
