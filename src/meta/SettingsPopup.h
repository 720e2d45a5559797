#pragma once
// The settings popup, opened by the main panel's settings button: the privacy policy, the
// publisher's e-mail address on the one channel that wants it shown, the sound switch and
// a native ad area.
#include "channel/OriginAdsRect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

class SettingsPopup : public Tarvel::UI::AClosablePopup {
 public:
  // set by content
  platform::Ref<Tarvel::UI::PushButton> m_policyBtn;
  platform::Ref<OriginAdsRect> m_nativeAds;
  platform::Ref<platform::GameObject> m_emailText;

  void OpenPolicy();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace Tarvel::Scene::MainScene::UI
