#include "platform/host/PublisherOverlay.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/AdOverlay.h"
#include "platform/host/AdPlaceholder.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/host/ExitDialog.h"
#include "platform/io/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr Color kBannerColor{0.20f, 0.24f, 0.32f, 0.95f};
constexpr Color kNativeColor{0.28f, 0.22f, 0.36f, 0.95f};

}  // namespace

PublisherOverlay& PublisherOverlay::Install(Engine& engine, DesktopPublisherHost& host) {
  GameObject& root = GameObject::CreateWith<RectTransform>("PublisherOverlay");
  engine.world().DontDestroyOnLoad(root);
  root.AddComponent<CanvasScaler>();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<GraphicRaycaster>();
  canvas.UpdateCanvas();

  PublisherOverlay& overlay = root.AddComponent<PublisherOverlay>();
  overlay.m_host = &host;
  // Drawn in this order: the banner and the native block under a full-screen ad, the
  // exit dialog over everything.
  overlay.m_banner =
      AdPlaceholder::Create(root.transform(), "Banner", Localization::Get("publisher_banner"), kBannerColor);
  overlay.m_nativeBlock =
      AdPlaceholder::Create(root.transform(), "NativeAd", Localization::Get("publisher_native"), kNativeColor);
  overlay.m_ad = AdOverlay::Create(root.transform());
  overlay.m_exitDialog = ExitDialog::Create(root.transform());
  EventSystem& events = root.AddComponent<EventSystem>();
  events.SetEnabled(false);
  overlay.m_events = events;

  Ref<AdOverlay> ad = overlay.m_ad;
  host.SetAdPresenter([ad](const AdRequest& request, std::function<void(bool)> finish) {
    // With the overlay gone (the engine shutting down) nobody saw the ad.
    if (AdOverlay* shown = ad.get()) {
      shown->Present(request, std::move(finish));
    } else {
      finish(false);
    }
  });
  Ref<ExitDialog> dialog = overlay.m_exitDialog;
  host.SetExitDialogPresenter([dialog] {
    if (ExitDialog* shown = dialog.get()) shown->Show();
  });
  return overlay;
}

PublisherOverlay* PublisherOverlay::InstallFor(Engine& engine, PublisherHost* host) {
  auto* desktop = dynamic_cast<DesktopPublisherHost*>(host);
  return desktop ? &Install(engine, *desktop) : nullptr;
}

bool PublisherOverlay::AsksThePlayer() const {
  return (m_ad && m_ad->showing()) || (m_exitDialog && m_exitDialog->shown());
}

void PublisherOverlay::Update() {
  if (!m_events) return;
  EventSystem* running = Engine::Find<EventSystem>();
  const bool needed = AsksThePlayer() && (!running || running == m_events.get());
  if (m_events->enabled() != needed) m_events->SetEnabled(needed);
}

void PublisherOverlay::LateUpdate() {
  if (!m_host || !m_banner || !m_nativeBlock) return;
  if (m_host->BannerVisible()) {
    m_banner->ShowAlongBottom(kBannerHeight);
  } else {
    m_banner->Hide();
  }
  if (const auto& block = m_host->NativeBlock()) {
    m_nativeBlock->ShowOverPixels({static_cast<float>(block->x), static_cast<float>(block->y)},
                                  {static_cast<float>(block->width), static_cast<float>(block->height)});
  } else {
    m_nativeBlock->Hide();
  }
}

}  // namespace platform
