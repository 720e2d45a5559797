#pragma once
// The desktop's stand-in for a full-screen ad of the publisher: a dimmed backdrop that
// stops every press meant for the game, and a card saying that the ad is simulated,
// what kind it is and how long it still runs. The countdown runs on real time, because
// the game stops its own clock while a video plays. When it ends, a rewarded video offers
// "Claim reward" (watched: the reward is earned) and "Close" (not watched); an
// interstitial offers a single "Close" (watched). An ad asked for while another is up
// waits for it to end, so every ad gets its one answer.
#include <deque>
#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/host/DesktopPublisherHost.h"

namespace platform {

class Button;
class Text;
class Transform;

class AdOverlay : public Behaviour {
 public:
  using Finish = std::function<void(bool watched)>;

  static constexpr double kCountdownSeconds = 5.0;

  // Builds it, hidden, over the whole of `parent` (a canvas's rectangle).
  static AdOverlay& Create(Transform& parent);

  // Shows the ad now, or once the ads before it have ended; `finish` hears how it ended.
  void Present(const AdRequest& request, Finish finish);

  bool showing() const { return m_current.has_value(); }
  // The ad on the screen, or none.
  const AdRequest* current() const { return m_current ? &m_current->request : nullptr; }
  // Real seconds until the ad may be closed; 0 once it may.
  double secondsLeft() const;
  size_t waitingCount() const { return m_waiting.size(); }
  Button* claimButton() const { return m_claim.get(); }
  Button* closeButton() const { return m_close.get(); }

  // Counts down and lets the buttons work once the time is up.
  void Update() override;

 private:
  struct Shown {
    AdRequest request;
    Finish finish;
  };

  void Build();
  void ShowNext();
  void End(bool watched);
  void OnClaim();
  void OnClose();
  void ShowCountdown();

  std::deque<Shown> m_waiting;
  std::optional<Shown> m_current;
  double m_endsAt = 0.0;
  int m_secondsShown = -1;
  Ref<Text> m_kind;
  Ref<Text> m_countdown;
  Ref<Button> m_claim;
  Ref<Button> m_close;
};

}  // namespace platform
