#include "meta/SettingsPopup.h"

#include "channel/CoreManager.h"
#include "data/Constant.h"

namespace Tarvel::Scene::MainScene::UI {

void SettingsPopup::Start() {
  if (Tarvel::UI::PushButton* policy = m_policyBtn.get()) policy->onClick.Add(this, &SettingsPopup::OpenPolicy);
  if (platform::GameObject* email = m_emailText.get()) email->SetActive(Constant::ShowEmailText());
}

void SettingsPopup::OnEnable() {
  AClosablePopup::OnEnable();
  if (OriginAdsRect* ads = m_nativeAds.get()) ads->ShowAds();
}

void SettingsPopup::OnDestroy() {
  if (Tarvel::UI::PushButton* policy = m_policyBtn.get()) policy->onClick.Remove(this, &SettingsPopup::OpenPolicy);
  AClosablePopup::OnDestroy();
}

void SettingsPopup::OpenPolicy() {
  if (Qx::CoreManager* core = Qx::CoreManager::Instance()) core->OpenPrivacyPolicy();
}

}  // namespace Tarvel::Scene::MainScene::UI
