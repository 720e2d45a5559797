#pragma once
// One ad network as the ads center drives it.
#include <string>

#include "platform/core/Promise.h"
#include "services/CONSENT_TYPE.h"

namespace Brannock::Services::ExternalServices::Ads {

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual void Init(const std::string& appleId, const std::string& androidId) = 0;
  virtual bool IsShowingBanner() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedReady() const = 0;
  // Whether the interstitial was shown.
  virtual platform::Promise<bool> DisplayInterstitial() = 0;
  // The reward token; empty when no reward was earned.
  virtual platform::Promise<std::string> DisplayRewarded() = 0;
  virtual void DisplayBanner() = 0;
  virtual void RefreshAds() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsSDKInitialized() const = 0;
  virtual void SetGDPRConsent(CONSENT_TYPE type) = 0;
  virtual CONSENT_TYPE GetGDPRConsent() const = 0;
  // The network's own consent popup; whether consent was given.
  virtual platform::Promise<bool> ShowGDPRPopUp(bool force) = 0;
  // Whether the player has to be asked for consent at all.
  virtual bool CanShowPopUp() const = 0;
  // Whether an ad was loaded; fromExpo tells a retry of the back-off from a first request.
  virtual platform::Promise<bool> LoadInterstitial(bool fromExpo, int nbRepeat) = 0;
  virtual platform::Promise<bool> LoadRewarded(bool fromExpo, int nbRepeat) = 0;
};

}  // namespace Brannock::Services::ExternalServices::Ads
