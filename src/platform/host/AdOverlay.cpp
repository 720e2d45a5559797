#include "platform/host/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"

namespace platform {
namespace {

constexpr Color kInk = UiWidgets::kInkColor;
constexpr Color kMutedInk{0.38f, 0.40f, 0.45f, 1.0f};
constexpr Color kClaimColor{0.16f, 0.62f, 0.33f, 1.0f};
constexpr Color kCloseColor{0.42f, 0.45f, 0.50f, 1.0f};

constexpr glm::vec2 kButtonSize{360.0f, 130.0f};
constexpr float kButtonsY = 120.0f;
constexpr float kButtonsApart = 200.0f;

double Now() { return Time::State().unscaledTime; }

std::string KindLine(const AdRequest& request) {
  const bool rewarded = request.kind == AdKind::RewardedVideo;
  return Localization::Get(rewarded ? "publisher_ad_rewarded" : "publisher_ad_interstitial", {{"AD", request.adName}});
}

}  // namespace

AdOverlay& AdOverlay::Create(Transform& parent) {
  RectTransform& rect = UiWidgets::Stretched("AdOverlay", parent);
  AdOverlay& overlay = rect.gameObject().AddComponent<AdOverlay>();
  overlay.Build();
  rect.gameObject().SetActive(false);
  return overlay;
}

void AdOverlay::Build() {
  auto& root = static_cast<RectTransform&>(transform());
  // The backdrop takes every press, so none reaches the game while the ad is up.
  RectTransform& card = UiWidgets::DialogCard(root, 0.8f, {860.0f, 760.0f});
  UiWidgets::Label(UiWidgets::Rect("Title", card, {0.5f, 1.0f}, {0.0f, -100.0f}, {800.0f, 110.0f}),
                   Localization::Get("publisher_ad_title"), 68, kInk);
  m_kind = UiWidgets::Label(UiWidgets::Rect("Kind", card, {0.5f, 1.0f}, {0.0f, -200.0f}, {800.0f, 70.0f}), "", 40,
                            kMutedInk);
  UiWidgets::Label(UiWidgets::Rect("Note", card, {0.5f, 1.0f}, {0.0f, -270.0f}, {800.0f, 60.0f}),
                   Localization::Get("publisher_ad_note"), 32, kMutedInk);
  m_countdown =
      UiWidgets::Label(UiWidgets::Rect("Countdown", card, {0.5f, 0.5f}, {0.0f, -20.0f}, {800.0f, 80.0f}), "", 48, kInk);

  m_claim = UiWidgets::PushButton("ClaimButton", card, {0.5f, 0.0f}, {-kButtonsApart, kButtonsY}, kButtonSize,
                                  Localization::Get("publisher_ad_claim"), kClaimColor);
  m_close = UiWidgets::PushButton("CloseButton", card, {0.5f, 0.0f}, {kButtonsApart, kButtonsY}, kButtonSize,
                                  Localization::Get("publisher_ad_close"), kCloseColor);
  m_claim->onClick.Add(this, &AdOverlay::OnClaim);
  m_close->onClick.Add(this, &AdOverlay::OnClose);
}

void AdOverlay::Present(const AdRequest& request, Finish finish) {
  m_waiting.push_back({request, std::move(finish)});
  if (!m_current) ShowNext();
}

double AdOverlay::secondsLeft() const { return m_current ? std::max(0.0, m_endsAt - Now()) : 0.0; }

void AdOverlay::ShowNext() {
  m_current = std::move(m_waiting.front());
  m_waiting.pop_front();
  m_endsAt = Now() + kCountdownSeconds;
  m_secondsShown = -1;

  const bool rewarded = m_current->request.kind == AdKind::RewardedVideo;
  m_kind->text = KindLine(m_current->request);
  m_claim->gameObject().SetActive(rewarded);
  // An interstitial's only button sits in the middle.
  static_cast<RectTransform&>(m_close->transform()).SetAnchoredPosition({rewarded ? kButtonsApart : 0.0f, kButtonsY});
  gameObject().SetActive(true);
  ShowCountdown();
}

void AdOverlay::Update() {
  if (m_current) ShowCountdown();
}

void AdOverlay::ShowCountdown() {
  const int seconds = static_cast<int>(std::ceil(secondsLeft()));
  if (seconds == m_secondsShown) return;
  m_secondsShown = seconds;
  m_countdown->text = seconds > 0 ? Localization::Get("publisher_ad_ends_in", {{"SECONDS", std::to_string(seconds)}})
                                  : Localization::Get("publisher_ad_finished");
  m_claim->SetInteractable(seconds == 0);
  m_close->SetInteractable(seconds == 0);
}

void AdOverlay::OnClaim() {
  if (!m_current || secondsLeft() > 0.0) return;
  End(true);
}

void AdOverlay::OnClose() {
  if (!m_current || secondsLeft() > 0.0) return;
  // Closing a rewarded video gives up its reward; an interstitial closed at the end was seen.
  End(m_current->request.kind != AdKind::RewardedVideo);
}

void AdOverlay::End(bool watched) {
  Finish finish = std::move(m_current->finish);
  m_current.reset();
  if (m_waiting.empty()) {
    gameObject().SetActive(false);
  } else {
    ShowNext();
  }
  if (finish) finish(watched);
}

}  // namespace platform
