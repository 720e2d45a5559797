#pragma once
// The guide that leads a new player through the police station, once each: the first time an
// upgrade is affordable it darkens the main screen except the police station button; on the
// station screen it points at the upgrade button; after the first upgrade it points at the
// collect button and offers a first collect without a video. A tap on the dark overlay runs
// the guide's action; a tap inside the hole presses the real button under it. Each guide is
// shown once per installation (the preference keys "Guide_0", "Guide_1", "Guide_2").
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class AutoAnimateRectPos;
class MaskImage;
namespace Tarvel::UI {
class PushButton;
}

class GuidePanel : public platform::Behaviour {
 public:
  using Action = std::function<void()>;

  // The guides' ids, as saved.
  static constexpr int kMainGuide = 0;
  static constexpr int kPoliceGuide = 1;
  static constexpr int kCollectGuide = 2;
  static constexpr float kShowDelay = 1.0f;
  static constexpr float kMaskAtten = 1.0f;
  static constexpr float kMaskAlpha = 0.6f;

  // The station-button, upgrade and collect guides have been shown.
  static inline platform::Static<bool> showMainGuide{false};
  static inline platform::Static<bool> showPoliceGuide{false};
  static inline platform::Static<bool> showCollectGuide{false};

  // set by content
  platform::Ref<platform::GameObject> m_mainPanelGuide;
  platform::Ref<platform::CanvasGroup> m_container;
  platform::Ref<MaskImage> m_maskImage;
  platform::Ref<Tarvel::UI::PushButton> m_maskImageButton;
  platform::Ref<platform::RectTransform> m_maskImageRectTrans;
  platform::Ref<platform::RectTransform> m_mainPanelBtn;
  platform::Ref<platform::RectTransform> m_policePanelBtn;
  platform::Ref<platform::RectTransform> m_collectBtn;
  platform::Ref<platform::RectTransform> m_arrow;
  platform::Ref<platform::Transform> m_downArrowPos;
  platform::Ref<platform::Transform> m_upArrowPos;
  platform::Ref<AutoAnimateRectPos> m_ArrowAni;
  platform::Ref<platform::Text> m_txt;
  // The box the hint text stands in, shown and hidden with it (the text's own object if none).
  platform::Ref<platform::GameObject> m_txtBox;
  std::string policePanelStr = "升级可获得更多钻石奖励";
  std::string collectStr = "免费领取钻石！\n升级警局能获得更多钻石哦~";

  // What a tap on the overlay runs.
  Action guideCallBack;

  void OnFirstPolicyStationInvoke(Action action);
  void OnPolicyStationBtnClickInvoke();
  void OnFirstPolicePanelInvoke(Action action);
  void OnFirstCollectInvoke(Action action);

  void ShowFirstPolicyStationGuide();
  void ShowFirstPolicePanelGuide();
  void ShowFirstCollectGuide();
  void ShowContainer();
  void HideGuide();
  void OnClickMask();

  static bool HasData(int id);
  static void SaveData(int id);
  static std::string Key(int id) { return "Guide_" + std::to_string(id); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Shows the guide over `target`, with `text` (none hides the text), the arrow at `pose`
  // and its bob between `from` and `to`.
  void ShowGuide(platform::RectTransform* target, const std::string* text, platform::Transform* pose, glm::vec2 from,
                 glm::vec2 to);
  // The hole over `target` and the mask shown through it.
  void PlaceHole(platform::RectTransform& target);
  platform::Coroutine ShowAfter(float seconds, void (GuidePanel::*show)());
  void Subscribe(bool subscribe);
};
