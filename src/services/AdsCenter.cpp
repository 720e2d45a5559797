#include "services/AdsCenter.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/AdLoadingScreen.h"
#include "services/AdsEvents.h"
#include "services/AdsExceptions.h"
#include "services/DataCache.h"
#include "services/GDPREvents.h"
#include "services/GDPRPopup.h"

namespace Brannock::Services::ExternalServices::Ads {

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Tools::Class::ExponentialBackOff;
using platform::Log;
using platform::Promise;
using platform::PromiseError;
using platform::Ref;

namespace {

constexpr double kProviderCheckSeconds = 0.1;
constexpr int kMaxNegativeProviderChecks = 30;
constexpr float kBackOffInitialWait = 1.0f;
constexpr float kBackOffMultiplier = 1.5f;
constexpr int kBackOffMaxRepetitions = 5;
constexpr const char* kTimeOut = "The operation has timed out.";
constexpr const char* kNoFill = "no fill";

void ResolveIfPending(const Promise<bool>& promise, bool value) {
  if (promise.IsPending()) promise.Resolve(value);
}

void RejectIfPending(const Promise<bool>& promise, const std::string& message) {
  if (promise.IsPending()) promise.Reject(message);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

Promise<void> AdsCenter::Init(float minDelay, float maxDelay, int nbGames, bool enableFirstAds,
                              const std::string& appleId, const std::string& androidId) {
  if (Instance->get()) return Promise<void>::Rejected("Already Initialized");
  platform::GameObject& object = platform::GameObject::Create("AdsCenter");
  platform::Object::DontDestroyOnLoad(object);
  AdsCenter& center = object.AddComponent<AdsCenter>();
  Instance = Ref<AdsCenter>(&center);
  center.Setup(minDelay, maxDelay, nbGames, enableFirstAds);

  Promise<void> init;
  _initPromise = init;
  center._provider = FindProvider();
  if (!center._provider) {
    init.Reject("DON'T FORGET TO DEFINE A GAME OBJECT WITH THE MoPubProvider COMPONENT");
    return init;
  }
  center._provider->Init(appleId, androidId);
  Ref<AdsCenter> self(&center);
  center.ShowGDPRPopUp(false, "start")
      .Catch([](const PromiseError&) { return false; })
      .Then([self](bool) {
        if (!self) return Promise<void>::Rejected("the ads center is gone");
        // Both loads run side by side; the start is over once both have answered.
        Promise<bool> rewarded = self->LoadRewarded();
        return self->LoadInterstitial().Then([rewarded](bool) { return rewarded.Then([](bool) {}); });
      })
      .Done([init] { init.Resolve(); }, [init](const PromiseError& e) { init.Reject(e.message); });
  return init;
}

void AdsCenter::Setup(float minDelay, float maxDelay, int nbGames, bool enableFirstAds) {
  _minDelayBetweenInterstitial = minDelay;
  _maxDelayBetweenInterstitial = maxDelay;
  _nbGamesBetweenInterstitial = nbGames;
  // With first ads allowed, the max delay counts as already over at start.
  _lastTimeInterstitial = enableFirstAds ? -maxDelay : 0.0f;
  const platform::Json count = DataCache::GetValue(NbGamesCountKey, 0);
  _nbGamesCount = count.is_number_integer() ? count.get<int>() : 0;
  NbInterstitialShown = 0;
}

std::shared_ptr<IAdsProvider> AdsCenter::FindProvider() {
  const std::vector<std::string> classes = platform::ClassRegistry::Implementations<IAdsProvider>();
  if (classes.empty()) {
    Log::Error("No Provider found");
    return nullptr;
  }
  return platform::ClassRegistry::Create<IAdsProvider>(classes.front());
}

bool AdsCenter::IsInitialized() {
  AdsCenter* center = Instance->get();
  return center && center->_isProviderInitialized;
}

void AdsCenter::SetCustomGDPR(std::shared_ptr<platform::Prefab> popup, platform::Transform* canvas) {
  _customGDPRPopup = std::move(popup);
  _customGDPRCanvas = Ref<platform::Transform>(canvas);
}

void AdsCenter::SetLoadingScreen(std::shared_ptr<platform::Prefab> loadingScreen, platform::Transform* parent) {
  AdLoadingScreen::Set(std::move(loadingScreen), parent);
}

// ---------------------------------------------------------------------------------------------
// Waiting for the ad network

Promise<void> AdsCenter::WaitForProvider() {
  if (_isProviderInitialized) return Promise<void>::Resolved();
  Promise<void> ready;
  StartCoroutine(WaitForProviderRoutine(ready));
  return ready;
}

platform::Coroutine AdsCenter::WaitForProviderRoutine(Promise<void> ready) {
  int negativeChecks = 0;
  while (_provider && !_provider->IsSDKInitialized()) {
    // A network that does not come up within the checks is given up on, rather than waited
    // for without end.
    if (++negativeChecks > kMaxNegativeProviderChecks) {
      Log::Warning("AdsCenter - the ad network did not come up; Provider couldn't be initialized.");
      ready.Reject("Provider couldn't be initialized.");
      co_return;
    }
    co_await platform::WaitForSecondsRealtime{kProviderCheckSeconds};
  }
  _isProviderInitialized = _provider != nullptr;
  if (_isProviderInitialized)
    ready.Resolve();
  else
    ready.Reject("No Provider Defined.");
}

// ---------------------------------------------------------------------------------------------
// Interstitial pacing

bool AdsCenter::ShouldPlayInterstitial() {
  if (!_provider) return false;
  const float sinceLast = platform::Time::unscaledTime() - _lastTimeInterstitial;
  if (sinceLast < _minDelayBetweenInterstitial) return false;
  if (sinceLast <= _maxDelayBetweenInterstitial && _nbGamesCount + 1 < _nbGamesBetweenInterstitial) return false;
  if (!_provider->IsInterstitialReady()) AdsEvents::InterstitialFailed(kNoFill, "");
  return true;
}

Promise<bool> AdsCenter::DisplayEndGameInterstitial() {
  const bool play = ShouldPlayInterstitial();
  SetGamesCount(_nbGamesCount + 1);
  if (play) return ShowInterstitial(AD_LOCATION::END_GAMES);
  return Promise<bool>::Resolved(false);
}

void AdsCenter::SetGamesCount(int count) {
  _nbGamesCount = count;
  DataCache::CacheValue(NbGamesCountKey, _nbGamesCount);
}

// ---------------------------------------------------------------------------------------------
// Showing

Promise<bool> AdsCenter::ShowInterstitial(AD_LOCATION location) { return ShowAd(AD_TYPE::Interstitial, location); }

Promise<bool> AdsCenter::ShowRewarded(AD_LOCATION location) { return ShowAd(AD_TYPE::Rewarded, location); }

bool AdsCenter::IsInterstitialReady() const { return _provider && _provider->IsInterstitialReady(); }

bool AdsCenter::IsRewardedReady() const { return _provider && _provider->IsRewardedReady(); }

Promise<bool> AdsCenter::ShowAd(AD_TYPE type, AD_LOCATION location) {
  AdLoadingScreen::Show();
  Promise<bool> result;
  Ref<AdsCenter> self(this);
  const std::string where = Name(location);
  WaitForProvider().Done(
      [self, type, where, result] {
        if (self)
          self->ShowWhenProviderReady(type, where, result);
        else
          RejectIfPending(result, "the ads center is gone");
      },
      [result](const PromiseError& e) {
        AdLoadingScreen::Remove();
        RejectIfPending(result, e.message);
      });
  return result;
}

void AdsCenter::ShowWhenProviderReady(AD_TYPE type, const std::string& location, Promise<bool> result) {
  const bool ready = type == AD_TYPE::Rewarded ? _provider->IsRewardedReady() : _provider->IsInterstitialReady();
  if (ready) {
    AdLoadingScreen::Remove();
    AdsEvents::PrintAds(type, location);
    Display(type, location, result);
    return;
  }
  if (!AdLoadingScreen::HasTemplate()) {
    Load(type, false, 0);
    // Without a loading screen there is nothing to wait behind: a video answers "no reward".
    if (type == AD_TYPE::Rewarded)
      ResolveIfPending(result, false);
    else
      RejectIfPending(result, kTimeOut);
    return;
  }
  platform::CoroutineHandle timeOut = StartCoroutine(TimeOut(type, location, result));
  Ref<AdsCenter> self(this);
  Load(type, false, 0).Done([self, type, location, result, timeOut](bool loaded) {
    if (!self) return;
    self->StopCoroutine(timeOut);
    AdLoadingScreen::Remove();
    if (!loaded || !result.IsPending()) {
      ResolveIfPending(result, false);
      return;
    }
    AdsEvents::PrintAds(type, location);
    self->Display(type, location, result);
  });
}

platform::Coroutine AdsCenter::TimeOut(AD_TYPE type, std::string location, Promise<bool> result) {
  co_await platform::WaitForSecondsRealtime{TimeOutSecond};
  if (!result.IsPending()) co_return;
  AdsEvents::AdsFailed(type, kNoFill, location);
  result.Reject(kTimeOut);
  AdLoadingScreen::Remove();
}

void AdsCenter::Display(AD_TYPE type, const std::string& location, Promise<bool> result) {
  Ref<AdsCenter> self(this);
  const auto onShown = [self, type, location, result](bool shown) {
    if (shown && self) self->MarkShown(type, location);
    ResolveIfPending(result, shown);
  };
  const auto onError = [result](const PromiseError& e) { RejectIfPending(result, e.message); };
  if (type == AD_TYPE::Rewarded) {
    _provider->DisplayRewarded().Done([onShown](const std::string& token) { onShown(!token.empty()); }, onError);
  } else {
    _provider->DisplayInterstitial().Done(onShown, onError);
  }
}

// Every ad shown, rewarded ones included, restarts the interstitial pacing.
void AdsCenter::MarkShown(AD_TYPE type, const std::string& location) {
  if (type != AD_TYPE::CrossPromoInterstitial) AdsEvents::AdsShown(type, location);
  if (type == AD_TYPE::Interstitial || type == AD_TYPE::CrossPromoInterstitial)
    NbInterstitialShown = *NbInterstitialShown + 1;
  SetGamesCount(0);
  _lastTimeInterstitial = platform::Time::unscaledTime();
}

// ---------------------------------------------------------------------------------------------
// Loading

Promise<bool> AdsCenter::LoadInterstitial(bool exponentialBackOff, int nbRepeat) {
  return Load(AD_TYPE::Interstitial, exponentialBackOff, nbRepeat);
}

Promise<bool> AdsCenter::LoadRewarded(bool exponentialBackOff, int nbRepeat) {
  return Load(AD_TYPE::Rewarded, exponentialBackOff, nbRepeat);
}

std::unique_ptr<ExponentialBackOff>& AdsCenter::BackOff(AD_TYPE type) {
  std::unique_ptr<ExponentialBackOff>& backOff = type == AD_TYPE::Rewarded ? _rewardedBackOff : _interstitialBackOff;
  if (!backOff) {
    Ref<AdsCenter> self(this);
    backOff = std::make_unique<ExponentialBackOff>(
        [self, type](int repeat) {
          if (self) self->Load(type, true, repeat);
        },
        kBackOffInitialWait, kBackOffMultiplier, kBackOffMaxRepetitions);
  }
  return backOff;
}

Promise<bool> AdsCenter::Load(AD_TYPE type, bool exponentialBackOff, int nbRepeat) {
  if (!_provider) throw ProviderNotSetupException();
  ExponentialBackOff& backOff = *BackOff(type);
  if (!exponentialBackOff) backOff.Reset();
  Promise<bool> loaded;
  Ref<AdsCenter> self(this);
  const auto failed = [self, type, loaded] {
    if (self) self->BackOff(type)->Failed();
    ResolveIfPending(loaded, false);
  };
  WaitForProvider().Done(
      [self, type, exponentialBackOff, nbRepeat, loaded, failed] {
        if (!self) return;
        Promise<bool> request = type == AD_TYPE::Rewarded
                                    ? self->_provider->LoadRewarded(exponentialBackOff, nbRepeat)
                                    : self->_provider->LoadInterstitial(exponentialBackOff, nbRepeat);
        request.Done(
            [self, type, loaded, failed](bool ok) {
              if (!ok) {
                failed();
                return;
              }
              if (self) self->BackOff(type)->Succeded();
              ResolveIfPending(loaded, true);
            },
            [failed](const PromiseError&) { failed(); });
      },
      [failed](const PromiseError&) { failed(); });
  return loaded;
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdsCenter::DisplayBanner() {
  Ref<AdsCenter> self(this);
  WaitForProvider().Done(
      [self] {
        if (!self) return;
        self->_provider->DisplayBanner();
        self->_isDisplayingBanner = true;
      },
      [](const PromiseError& e) { Log::Warning("AdsCenter - no banner: " + e.message); });
}

void AdsCenter::HideBanner() {
  if (_provider) StartCoroutine(HideBannerRoutine());
}

platform::Coroutine AdsCenter::HideBannerRoutine() {
  co_await platform::WaitUntil{[this] { return _provider->IsShowingBanner(); }};
  co_await platform::WaitForSecondsRealtime{0.1};
  _provider->HideBanner();
  _isDisplayingBanner = false;
}

// ---------------------------------------------------------------------------------------------
// Consent

Promise<bool> AdsCenter::ShowGDPRPopUp(bool force, const std::string& location) {
  if (_pendingConsent && _pendingConsent->IsPending()) return *_pendingConsent;
  Promise<bool> consent;
  _pendingConsent = consent;
  Ref<AdsCenter> self(this);
  WaitForProvider().Done(
      [self, force, location, consent] {
        if (self)
          self->AskForConsent(force, location, consent);
        else
          RejectIfPending(consent, "the ads center is gone");
      },
      [consent](const PromiseError& e) { RejectIfPending(consent, e.message); });
  return consent;
}

void AdsCenter::AskForConsent(bool force, const std::string& location, Promise<bool> consent) {
  if (!_provider->CanShowPopUp() && !force) {
    consent.Reject("No PopUp needed.");
    return;
  }
  lastGDPRLocation = location;
  const auto settle = [consent](const Promise<bool>& answer) {
    answer.Done([consent](bool given) { ResolveIfPending(consent, given); },
                [consent](const PromiseError& e) { RejectIfPending(consent, e.message); });
  };
  if (*_customGDPRPopup && _customGDPRCanvas->get()) {
    lastGDPRIsCustom = true;
    GDPREvents::GDPRPopupShow(true, location);
    platform::GameObject* shown = platform::Instantiate(*_customGDPRPopup, _customGDPRCanvas->get());
    GDPRPopup* popup = shown ? shown->GetComponent<GDPRPopup>() : nullptr;
    if (!popup) {
      Log::Error("AdsCenter - the custom consent popup has no GDPRPopup component");
      consent.Reject("No status defined.");
      return;
    }
    settle(popup->promise);
    return;
  }
  lastGDPRIsCustom = false;
  GDPREvents::GDPRPopupShow(false, location);
  settle(_provider->ShowGDPRPopUp(force));
}

void AdsCenter::SetGDPRConsent(CONSENT_TYPE type) {
  Ref<AdsCenter> self(this);
  WaitForProvider().Done(
      [self, type] {
        if (!self || self->_provider->GetGDPRConsent() == type) return;
        self->_provider->SetGDPRConsent(type);
        GDPREvents::GDPRStatusChanged(type, self->lastGDPRIsCustom, self->lastGDPRLocation);
      },
      [](const PromiseError& e) { Log::Warning("AdsCenter - the consent was not passed on: " + e.message); });
}

}  // namespace Brannock::Services::ExternalServices::Ads
