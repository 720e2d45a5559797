#include "app/ExitDetector.h"

#include "app/MainSceneManager.h"
#include "channel/PayManager.h"
#include "data/Constant.h"
#include "platform/input/Input.h"

void ExitDetector::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnBackKey();
  if (platform::Input::GetKeyDown(platform::KeyCode::I))
    MainSceneManager::testInternet = !*MainSceneManager::testInternet;
}

void ExitDetector::OnBackKey() {
  Qx::PayManager* pay = Qx::PayManager::Instance();
  if (pay && pay->IsSupportExit()) {
    pay->OpenExitGame();
    return;
  }
  if (platform::GameObject* popup = exitPopup.get()) popup->SetActive(true);
  MainSceneManager::ShowInterstitial(Constant::exit_game);
}
