#include "services/GDPRPopup.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/ExternalBrowser.h"
#include "services/AdsCenter.h"
#include "services/CONSENT_TYPE.h"

using Brannock::Services::ExternalServices::Ads::AdsCenter;

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

void PassConsentOn(CONSENT_TYPE type) {
  if (AdsCenter* center = AdsCenter::Instance->get()) center->SetGDPRConsent(type);
}

}  // namespace

void GDPRPopup::Awake() {
  if (privacyAddress.empty()) privacyAddress = *defaultPrivacyAddress;
  if (!privacyAddress.empty() && !StartsWith(privacyAddress, "http://") && !StartsWith(privacyAddress, "https://")) {
    privacyAddress = "http://" + privacyAddress;
  }
}

void GDPRPopup::OnAcceptClick() { Answer(true); }

void GDPRPopup::OnRejectClick() { Answer(false); }

void GDPRPopup::Answer(bool given) {
  if (promise.IsPending()) promise.Resolve(given);
  PassConsentOn(given ? CONSENT_TYPE::ACCEPTED : CONSENT_TYPE::DENIED);
  Close();
}

void GDPRPopup::OnCloseClick() {
  if (promise.IsPending()) promise.Reject("No status defined.");
  PassConsentOn(CONSENT_TYPE::UNKNOWN);
  Close();
}

void GDPRPopup::OnPrivacyClick() {
  if (!promise.IsPending() || privacyAddress.empty()) return;
  const auto& open = *openAddress;
  const bool opened = open ? open(privacyAddress) : platform::ExternalBrowser::Open(privacyAddress);
  if (!opened) platform::Log::Warning("GDPRPopup - the privacy page could not be opened");
}

// With an animator the popup plays its closing animation and goes a second later.
void GDPRPopup::Close() {
  platform::Animator* animator = GetComponent<platform::Animator>();
  if (!animator) {
    platform::Object::Destroy(&gameObject());
    return;
  }
  animator->SetTrigger("Close");
  StartCoroutine(DestroyAfterClosing());
}

platform::Coroutine GDPRPopup::DestroyAfterClosing() {
  co_await platform::WaitForSeconds{1.0};
  platform::Object::Destroy(&gameObject());
}
