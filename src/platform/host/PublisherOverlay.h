#pragma once
// What the desktop's publisher host shows over the game: the full-screen simulated ads,
// the banner strip while the banner is up, the native block over the rectangle the game
// gave it, and the exit dialog. They live on one overlay canvas drawn above every other
// canvas and kept across scene loads. The game has no part in it: the host hands the ads
// and the dialog over, and the overlay follows the host's banner and native block each
// frame.
//
// A scene without an event system still gets its presses to the overlay's buttons: while
// an ad or the dialog is up and no other event system runs, the overlay runs its own.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class AdOverlay;
class AdPlaceholder;
class DesktopPublisherHost;
class Engine;
class PublisherHost;
class EventSystem;
class ExitDialog;

class PublisherOverlay : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;
  // The banner's height in design units (a phone's 50-point banner on the 1080-wide design).
  static constexpr float kBannerHeight = 150.0f;

  // Builds the overlay in the running engine and makes it the host's ad and exit-dialog
  // presenter. The host must outlive every frame the engine runs.
  static PublisherOverlay& Install(Engine& engine, DesktopPublisherHost& host);
  // The same when `host` is the desktop's simulated one; none for any other host (the
  // scripted one of headless runs answers by itself).
  static PublisherOverlay* InstallFor(Engine& engine, PublisherHost* host);

  AdOverlay& ad() const { return *m_ad; }
  ExitDialog& exitDialog() const { return *m_exitDialog; }
  AdPlaceholder& banner() const { return *m_banner; }
  AdPlaceholder& nativeBlock() const { return *m_nativeBlock; }

  // Runs the overlay's own event system when its buttons would otherwise hear nothing.
  void Update() override;
  // Shows the banner and the native block as the host has them now.
  void LateUpdate() override;

 private:
  bool AsksThePlayer() const;

  DesktopPublisherHost* m_host = nullptr;
  Ref<AdOverlay> m_ad;
  Ref<ExitDialog> m_exitDialog;
  Ref<AdPlaceholder> m_banner;
  Ref<AdPlaceholder> m_nativeBlock;
  Ref<EventSystem> m_events;
};

}  // namespace platform
