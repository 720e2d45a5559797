#pragma once
// The service layer's ad facade over one ad network: it paces interstitials, loads ads with
// an exponential back-off, shows interstitials and rewarded videos behind a loading screen
// with a time-out, drives the banner and runs the consent popup, reporting every step to the
// ad analytics events.
//
// The game shows its ads through the publisher's bridge, so nothing in it makes this center:
// IsInitialized() stays false and the application manager's ad checks answer "no ad".
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Prefab.h"
#include "platform/core/Promise.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "services/AD_LOCATION.h"
#include "services/AD_TYPE.h"
#include "services/CONSENT_TYPE.h"
#include "services/ExponentialBackOff.h"
#include "services/IAdsProvider.h"

namespace Brannock::Services::ExternalServices::Ads {

class AdsCenter : public platform::Behaviour {
 public:
  static inline platform::Static<platform::Ref<AdsCenter>> Instance{};
  // Interstitials (and cross-promotion interstitials) shown during this run.
  static inline platform::Static<int> NbInterstitialShown{0};
  static constexpr float TimeOutSecond = 10;
  // The cache key of the games played since the last ad.
  static constexpr const char* NbGamesCountKey = "MJNbGamesSinceLastInterstitial";

  // What providers post about their ads.
  static constexpr const char* Notif_Rewarded_Started = "Notif_Rewarded_Started";
  static constexpr const char* Notif_Rewarded_Loaded = "Notif_Rewarded_Loaded";
  static constexpr const char* Notif_Rewarded_LoadFailed = "Notif_Rewarded_LoadFailed";
  static constexpr const char* Notif_Rewarded_Clicked = "Notif_Rewarded_Clicked";
  static constexpr const char* Notif_Rewarded_Error = "Notif_Rewarded_Error";
  static constexpr const char* Notif_Rewarded_Reward = "Notif_Rewarded_Reward";
  static constexpr const char* Notif_Rewarded_Closed = "Notif_Rewarded_Closed";
  static constexpr const char* Notif_Rewarded_LeavingApp = "Notif_Rewarded_LeavingApp";
  static constexpr const char* Notif_Interstitial_Started = "Notif_Interstitial_Started";
  static constexpr const char* Notif_Interstitial_LoadFailed = "Notif_Interstitial_LoadFailed";
  static constexpr const char* Notif_Interstitial_Loaded = "Notif_Interstitial_Loaded";
  static constexpr const char* Notif_Interstitial_Clicked = "Notif_Interstitial_Clicked";
  static constexpr const char* Notif_Interstitial_Closed = "Notif_Interstitial_Closed";

  // Makes the center over the first ad network class the game registers, asks for consent,
  // then loads both kinds of ad; a second call is rejected with "Already Initialized".
  static platform::Promise<void> Init(float minDelay, float maxDelay, int nbGames, bool enableFirstAds,
                                      const std::string& appleId, const std::string& androidId);
  // A center exists and its ad network reported itself initialised.
  static bool IsInitialized();

  // The consent popup of the game's own making, and the canvas it opens on.
  static void SetCustomGDPR(std::shared_ptr<platform::Prefab> popup, platform::Transform* canvas);
  // What covers the screen while an ad loads, and where it goes (see AdLoadingScreen).
  static void SetLoadingScreen(std::shared_ptr<platform::Prefab> loadingScreen, platform::Transform* parent);

  // Resolved once the ad network is up; rejected when there is none or it never comes up.
  platform::Promise<void> WaitForProvider();

  bool ShouldPlayInterstitial();
  // Counts the game, then shows an interstitial at END_GAMES when the pacing allows.
  platform::Promise<bool> DisplayEndGameInterstitial();
  platform::Promise<bool> ShowInterstitial(AD_LOCATION location);
  platform::Promise<bool> ShowRewarded(AD_LOCATION location);
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;

  // Whether an ad was loaded. A load that does not come from the back-off starts it afresh;
  // a failed one is retried by it. Throws ProviderNotSetupException without an ad network.
  platform::Promise<bool> LoadInterstitial(bool exponentialBackOff = false, int nbRepeat = 0);
  platform::Promise<bool> LoadRewarded(bool exponentialBackOff = false, int nbRepeat = 0);

  void DisplayBanner();
  void HideBanner();

  // The pending consent question, or a new one: the game's popup when set, else the network's.
  platform::Promise<bool> ShowGDPRPopUp(bool force, const std::string& location);
  void SetGDPRConsent(CONSENT_TYPE type);

  std::string lastGDPRLocation;
  bool lastGDPRIsCustom = false;

  // The state the pacing and the tests read.
  int nbGamesCount() const { return _nbGamesCount; }
  float lastTimeInterstitial() const { return _lastTimeInterstitial; }
  const IAdsProvider* provider() const { return _provider.get(); }

 private:
  static std::shared_ptr<IAdsProvider> FindProvider();
  void Setup(float minDelay, float maxDelay, int nbGames, bool enableFirstAds);
  platform::Coroutine WaitForProviderRoutine(platform::Promise<void> ready);

  platform::Promise<bool> ShowAd(AD_TYPE type, AD_LOCATION location);
  void ShowWhenProviderReady(AD_TYPE type, const std::string& location, platform::Promise<bool> result);
  void Display(AD_TYPE type, const std::string& location, platform::Promise<bool> result);
  platform::Coroutine TimeOut(AD_TYPE type, std::string location, platform::Promise<bool> result);
  void MarkShown(AD_TYPE type, const std::string& location);
  void SetGamesCount(int count);

  platform::Promise<bool> Load(AD_TYPE type, bool exponentialBackOff, int nbRepeat);
  std::unique_ptr<Brannock::Tools::Class::ExponentialBackOff>& BackOff(AD_TYPE type);

  platform::Coroutine HideBannerRoutine();
  void AskForConsent(bool force, const std::string& location, platform::Promise<bool> consent);

  float _minDelayBetweenInterstitial = 0;
  float _maxDelayBetweenInterstitial = 0;
  int _nbGamesBetweenInterstitial = 0;
  int _nbGamesCount = 0;
  float _lastTimeInterstitial = 0;
  std::unique_ptr<Brannock::Tools::Class::ExponentialBackOff> _interstitialBackOff;
  std::unique_ptr<Brannock::Tools::Class::ExponentialBackOff> _rewardedBackOff;
  std::shared_ptr<IAdsProvider> _provider;
  bool _isProviderInitialized = false;
  bool _isDisplayingBanner = false;
  std::optional<platform::Promise<bool>> _pendingConsent;

  static inline platform::Static<std::shared_ptr<platform::Prefab>> _customGDPRPopup{};
  static inline platform::Static<platform::Ref<platform::Transform>> _customGDPRCanvas{};
  static inline platform::Static<std::optional<platform::Promise<void>>> _initPromise{};
};

}  // namespace Brannock::Services::ExternalServices::Ads
