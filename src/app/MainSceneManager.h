#pragma once
// The manager of the main scene, where the whole game is played. When the scene starts it
// announces that the scene is ready, opens the main panel and shows the banner.
//
// It is also the one place through which the game asks for advertising (banner,
// interstitials, rewarded videos, each by its ad position name): it applies the rules of
// the distribution channel before a request reaches the publisher's ad bridge, and it sends
// the publisher's statistics events around rewarded videos and rank changes.
//
// A rewarded video stops the game clock until the publisher answers. A publisher that never
// answers would leave the game frozen and the caller waiting, so a request that has no
// answer after a minute of real time restarts the clock and reports a failure; an answer
// arriving after that is ignored.
#include <functional>
#include <string>

#include "app/ASceneManager.h"
#include "platform/core/Coroutine.h"
#include "platform/core/StaticState.h"

namespace Tarvel::UI {
class MainSceneUIManager;
}

class MainSceneManager : public ASceneManager {
 public:
  using OnComplete = std::function<void(bool)>;

  // Prefix of the statistics labels.
  static inline platform::Static<std::string> appName{std::string("zirph_AD_")};
  // Toggled by the key I; nothing else reads it.
  static inline platform::Static<bool> testInternet{true};
  // Real time a rewarded video may go unanswered before the game gives up on it.
  static constexpr double kRewardedVideoTimeOut = 60.0;
  static constexpr const char* kBanner = "banner";

  static void ShowBanner();
  static void HideBanner();
  static void ShowInterstitial(const std::string& tag);
  static bool IsVideoReady(const std::string& tag);
  // `onComplete(success)` runs once, after the game clock has restarted.
  static void ShowRewardedVideo(OnComplete onComplete, const std::string& tag);
  // Statistics: a rewarded-video button for `tag` came into view.
  static void OnShowRewardedVideoBtn(const std::string& tag);
  // Statistics: the player's rank rose.
  static void OnLevelUp();

  // The main scene's manager, when the main scene is the current one.
  static MainSceneManager* Current();

  void OpenMainPanel();
  void CloseActivePopup(bool force);
  // Ends the process through the host; no flow of the game calls it.
  void OnQuit() override;
  Tarvel::UI::MainSceneUIManager* mainUIManager() const;

  void Awake() override;
  void Start() override;

 private:
  // Ads are off on the channels that show none, and when the publisher hides video buttons.
  static bool AdsOff();
  static void CustomEvent(const std::string& eventId, const std::string& tag);
  // The publisher's answer to a rewarded video (or the time-out standing in for it).
  static void OnRewardedVideoResult(const std::string& tag, bool result, const OnComplete& onComplete);
  platform::Coroutine RewardedVideoTimeOut(std::function<void()> onTimeOut);
};
