#pragma once
// Asks whether to leave the game; leaving quits the app.
#include "ui/AConfirmPopup.h"

class LeaveGamePopup : public Tarvel::UI::AConfirmPopup {
 public:
  void OnAcceptButtonPressed() override;
};
