#include "game/LeaveGamePopup.h"

#include "app/ApplicationManager.h"

void LeaveGamePopup::OnAcceptButtonPressed() { ApplicationManager::Quit(); }
