/*
 * Plays both sides of an ad network for a test: public fields decide the answers, and the
 * overrides append a line to calls for the requests they receive. Use() comes first; it registers
 * the factory and resets the static switches. The instance the factory then makes announces itself
 * through current, which is how a test reaches an object it does not own.
 */
#pragma once
// An ad network for the ads center's tests: it answers as the test scripts it and writes down
// every call. It is the only ad network class the tests register, so the center always picks
// it; `canBeMade` makes its factory fail.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Promise.h"
#include "services/IAdsProvider.h"

namespace servicetest {

class ScriptedAdsProvider : public Brannock::Services::ExternalServices::Ads::IAdsProvider {
 public:
  // Points to the newest live instance without owning it; null after Use() until one is made, and
  // again once that one is destroyed.
  static inline ScriptedAdsProvider* current = nullptr;
  static inline bool canBeMade = true;
  // Whether a new network reports its SDK initialised.
  static inline bool startsUp = true;

  static void Use() {
    using Brannock::Services::ExternalServices::Ads::IAdsProvider;
    // The registration outlasts a single test, so a later Use() skips it and only resets the
    // statics.
    if (!platform::ClassRegistry::IsRegistered<IAdsProvider>("ScriptedAdsProvider")) {
      platform::ClassRegistry::Register<IAdsProvider>("ScriptedAdsProvider", []() -> std::unique_ptr<IAdsProvider> {
        // Read at each creation, so a test can change it after Use() and still affect the next
        // attempt.
        if (!canBeMade) return nullptr;
        return std::make_unique<ScriptedAdsProvider>();
      });
    }
    canBeMade = true;
    startsUp = true;
    current = nullptr;
  }

  ScriptedAdsProvider() { current = this; }
  ~ScriptedAdsProvider() override {
    // When a replacement is made before the old instance goes, current already points to the new
    // one and must be kept.
    if (current == this) current = nullptr;
  }

  // The script.
  bool sdkInitialized = startsUp;
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool showingBanner = false;
  bool needsConsent = false;
  bool loadResult = true;
  // Loads stay pending (in pendingLoads) until the test settles them.
  bool holdLoads = false;
  bool displayResult = true;
  std::string rewardToken = "reward";
  CONSENT_TYPE consent = CONSENT_TYPE::UNKNOWN;
  // One promise serves each ShowGDPRPopUp call and stays pending until the test settles it, which
  // answers the earlier callers together.
  platform::Promise<bool> consentAnswer;

  // What happened.
  std::vector<std::string> calls;
  std::vector<platform::Promise<bool>> pendingLoads;

  void Init(const std::string& appleId, const std::string& androidId) override {
    calls.push_back("Init " + appleId + " " + androidId);
  }
  bool IsShowingBanner() const override { return showingBanner; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  bool IsRewardedReady() const override { return rewardedReady; }
  platform::Promise<bool> DisplayInterstitial() override {
    calls.push_back("DisplayInterstitial");
    // A failed display is a promise resolved with false, not a rejection, and interstitialReady is
    // not consulted here.
    return platform::Promise<bool>::Resolved(displayResult);
  }
  platform::Promise<std::string> DisplayRewarded() override {
    calls.push_back("DisplayRewarded");
    return platform::Promise<std::string>::Resolved(rewardToken);
  }
  void DisplayBanner() override { calls.push_back("DisplayBanner"); }
  void RefreshAds() override { calls.push_back("RefreshAds"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  bool IsSDKInitialized() const override { return sdkInitialized; }
  void SetGDPRConsent(CONSENT_TYPE type) override {
    consent = type;
    calls.push_back("SetGDPRConsent " + Name(type));
  }
  CONSENT_TYPE GetGDPRConsent() const override { return consent; }
  platform::Promise<bool> ShowGDPRPopUp(bool force) override {
    calls.push_back(std::string("ShowGDPRPopUp ") + (force ? "forced" : "asked"));
    return consentAnswer;
  }
  bool CanShowPopUp() const override { return needsConsent; }
  platform::Promise<bool> LoadInterstitial(bool fromExpo, int nbRepeat) override {
    return Load("LoadInterstitial", fromExpo, nbRepeat);
  }
  platform::Promise<bool> LoadRewarded(bool fromExpo, int nbRepeat) override {
    return Load("LoadRewarded", fromExpo, nbRepeat);
  }

  // The calls that start with `prefix`.
  std::vector<std::string> CallsOf(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
      // Matches at position 0 only: "Load" finds both kinds of load, "LoadRewarded" just the one.
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    }
    return out;
  }

 private:
  // Logs the load with its arguments, so LoadRewarded(true, 2) becomes "LoadRewarded retry 2".
  // With holdLoads set, the copy kept in pendingLoads shares its state with the one returned, so
  // settling it there answers the caller.
  platform::Promise<bool> Load(const std::string& what, bool fromExpo, int nbRepeat) {
    calls.push_back(what + (fromExpo ? " retry " : " first ") + std::to_string(nbRepeat));
    platform::Promise<bool> load;
    if (holdLoads)
      pendingLoads.push_back(load);
    else
      load.Resolve(loadResult);
    return load;
  }
};

}  // namespace servicetest
