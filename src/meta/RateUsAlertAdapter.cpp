/*
 * Registers itself as the rate-us package's presenter and carries the popup's answers back to the
 * package.
 */
#include "meta/RateUsAlertAdapter.h"

#include "meta/RatingPopup.h"
#include "platform/core/Engine.h"
#include "platform/device/RateUs.h"
#include "platform/setup/DeviceServices.h"
#include "ui/AUIManager.h"

namespace Tarvel::Scene::MainScene::UI {

// Looked up on each use; null without device services, and callers then skip the package.
platform::RateUs* RateUsAlertAdapter::Package() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  return devices ? devices->rateUs.get() : nullptr;
}

void RateUsAlertAdapter::Start() {
  if (platform::RateUs* rateUs = Package()) rateUs->SetPresenter([this] { Present(); });
}

void RateUsAlertAdapter::OnDestroy() {
  // The presenter captures this, so it must be cleared before the adapter goes.
  if (platform::RateUs* rateUs = Package()) rateUs->SetPresenter(nullptr);
}

void RateUsAlertAdapter::Present() {
  RatingPopup* popup = m_popup.get();
  if (!popup) return;
  if (Tarvel::UI::AUIManager* manager = popup->UIManager.get()) {
    manager->OpenPopup(*popup);
  } else {
    // Without a manager the popup is simply switched on.
    popup->gameObject().SetActive(true);
  }
}

void RateUsAlertAdapter::InvokePositiveButton() { Answer(platform::RateUsButton::Positive); }
void RateUsAlertAdapter::InvokeNeutralButton() { Answer(platform::RateUsButton::Neutral); }
void RateUsAlertAdapter::InvokeNegativeButton() { Answer(platform::RateUsButton::Negative); }

void RateUsAlertAdapter::Answer(platform::RateUsButton button) {
  RatingPopup* popup = m_popup.get();
  if (popup) popup->Answered();
  if (platform::RateUs* rateUs = Package()) rateUs->InvokeButton(button);
  // Checked after the package has handled the button, so a popup already closed or closing isn't
  // closed again.
  if (popup && popup->gameObject().activeSelf() && !popup->closing()) popup->Close();
}

}  // namespace Tarvel::Scene::MainScene::UI
