#pragma once
// The quit confirmation, shown by the back key where the publisher has no exit dialog of
// its own: cancel closes it, accept quits the game. It carries a native ad area.
#include "channel/OriginAdsRect.h"
#include "platform/core/Ref.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

class ExitPopup : public Tarvel::UI::AClosablePopup {
 public:
  // set by content
  platform::Ref<Tarvel::UI::PushButton> m_CancleBtn;
  platform::Ref<Tarvel::UI::PushButton> m_AcceptBtn;
  platform::Ref<OriginAdsRect> m_nativeAds;

  void Exit();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnCancel() { Close(); }
};

}  // namespace Tarvel::Scene::MainScene::UI
