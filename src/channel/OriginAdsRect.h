#pragma once
// Places the publisher's native ad block over an area a popup reserves for it (win, lose,
// settings and exit popups), and hides the banner while the block is up. The block sits in
// `realTrans`, a little below the reserved area's centre, as wide as the area's shorter side
// and a little over half as tall.
//
// Closing the popup disables this component, which always closes the block and brings the
// banner back, whether the block was shown or not.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class OriginAdsRect : public platform::Behaviour {
 public:
  // The block's name in the publisher's ad bridge.
  static constexpr const char* kNativeAd = "load_msg";

  // The component's own rectangle: empty until the layout step has run.
  platform::Ref<platform::RectTransform> rectTrans;
  // set by content: where the block goes (may be missing)
  platform::Ref<platform::RectTransform> realTrans;
  glm::vec3 realTransOriginPos{0.0f};

  void ShowAds();
  void HideAds();
  // The layout step: sizes `realTrans` from the reserved area and moves it down once more.
  void Init();

  void Start() override;
  void Update() override;
  void OnDisable() override;
};
