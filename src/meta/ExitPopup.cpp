#include "meta/ExitPopup.h"

#include "app/ApplicationManager.h"

namespace Tarvel::Scene::MainScene::UI {

void ExitPopup::Start() {
  if (Tarvel::UI::PushButton* cancel = m_CancleBtn.get()) cancel->onClick.Add(this, &ExitPopup::OnCancel);
  if (Tarvel::UI::PushButton* accept = m_AcceptBtn.get()) accept->onClick.Add(this, &ExitPopup::Exit);
}

void ExitPopup::OnEnable() {
  AClosablePopup::OnEnable();
  if (OriginAdsRect* ads = m_nativeAds.get()) ads->ShowAds();
}

void ExitPopup::OnDestroy() {
  if (Tarvel::UI::PushButton* cancel = m_CancleBtn.get()) cancel->onClick.Remove(this, &ExitPopup::OnCancel);
  if (Tarvel::UI::PushButton* accept = m_AcceptBtn.get()) accept->onClick.Remove(this, &ExitPopup::Exit);
  AClosablePopup::OnDestroy();
}

void ExitPopup::Exit() { ApplicationManager::Quit(); }

}  // namespace Tarvel::Scene::MainScene::UI
