#pragma once
// The UI manager of the main scene. Back on the root panel does not quit the game: it asks
// the player first, with the leave-game popup.
#include "app/MainSceneManager.h"
#include "ui/AUIManager.h"

namespace Tarvel::UI {

class MainSceneUIManager : public AUIManager {
 public:
  // The class name of the popup that asks whether to leave the game.
  static constexpr const char* kLeaveGamePopup = "LeaveGamePopup";

  // The scene manager as the main scene's, or none when another kind was set.
  MainSceneManager* mainSceneManager() const { return dynamic_cast<MainSceneManager*>(sceneManager()); }

  void OnLeaveRootPanel() override;
};

}  // namespace Tarvel::UI
