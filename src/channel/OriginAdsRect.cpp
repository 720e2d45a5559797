#include "channel/OriginAdsRect.h"

#include <algorithm>

#include "app/MainSceneManager.h"
#include "channel/ADManager.h"
#include "platform/input/Input.h"

void OriginAdsRect::Init() {
  rectTrans = gameObject().GetComponent<platform::RectTransform>();
  platform::RectTransform* own = rectTrans.get();
  platform::RectTransform* block = realTrans.get();
  if (!own || !block) return;
  const platform::Rect area = own->rect();
  const float side = area.height <= area.width ? area.height : area.width;
  glm::vec3 position = block->localPosition();
  position.y -= side * 0.125f;
  block->SetLocalPosition(position);
  block->SetSizeDelta({side, side * 0.56f});
}

void OriginAdsRect::Start() {
  if (!rectTrans.get()) Init();
}

void OriginAdsRect::Update() {
  // A key for trying the layout on the desk: each press lowers the block once more.
  if (platform::Input::GetKeyDown(platform::KeyCode::T)) Init();
}

void OriginAdsRect::OnDisable() { HideAds(); }

void OriginAdsRect::ShowAds() {
  if (!rectTrans.get()) Init();
  if (platform::RectTransform* block = realTrans.get()) {
    if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->OpenNativeAd(*block, kNativeAd);
  }
  MainSceneManager::HideBanner();
}

void OriginAdsRect::HideAds() {
  if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->CloseAd(kNativeAd);
  MainSceneManager::ShowBanner();
}
