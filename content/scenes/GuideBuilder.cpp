#include "content/scenes/GuideBuilder.h"

#include "content/scenes/Skin.h"
#include "meta/GuideAnimation.h"
#include "meta/GuidePanel.h"
#include "meta/MainPanel.h"
#include "meta/MaskImage.h"
#include "meta/PoliceStationPanel.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoAnimateRectPos.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
namespace menu = Tarvel::Scene::MainScene::UI;

constexpr glm::vec2 kArrowSize{150.0f, 150.0f};
// The arrow picture's tip, from its bottom edge, as a fraction of its height.
constexpr float kArrowTip = 0.08f;
constexpr glm::vec2 kHintSize{940.0f, 220.0f};

RectTransform* RectOf(const platform::Ref<Tarvel::UI::PushButton>& button) {
  return button ? dynamic_cast<RectTransform*>(&button->transform()) : nullptr;
}

template <class T>
T* Registered(const MainSceneLayout& layout) {
  for (const auto& panel : layout.uiManager->m_panels) {
    if (auto* found = dynamic_cast<T*>(panel.get())) return found;
  }
  return nullptr;
}

// The overlay over the whole screen; a tap on it (outside the hole) is the guide's own.
void BuildMask(GuidePanel& guide, RectTransform& root) {
  RectTransform& rect = UiWidgets::Stretched("Mask", root);
  auto& mask = rect.gameObject().AddComponent<MaskImage>();
  mask.color = platform::Color::Black().WithAlpha(GuidePanel::kMaskAlpha);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = mask;
  guide.m_maskImage = mask;
  guide.m_maskImageButton = button;
}

// The hole's rectangle, with the arrow's two poses on it, both above the hole pointing down
// (every button the guides point at stands at the bottom of its screen): on its top edge for
// the long bobs of the station and upgrade buttons, and higher, over the collect button's
// caption, for the short bob from the pose itself.
void BuildHole(GuidePanel& guide, RectTransform& root) {
  RectTransform& hole = UiWidgets::Rect("Hole", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
  guide.m_maskImageRectTrans = hole;
  guide.m_downArrowPos = UiWidgets::Rect("DownArrowPos", hole, {0.5f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  guide.m_upArrowPos = UiWidgets::Rect("UpArrowPos", hole, {0.5f, 1.0f}, {0.0f, 70.0f}, {10.0f, 10.0f});
}

void BuildArrow(GuidePanel& guide, RectTransform& root) {
  RectTransform& arrow = UiWidgets::Rect("Arrow", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  guide.m_arrow = arrow;
  RectTransform& bob = UiWidgets::Rect("Bob", arrow, {0.5f, 0.5f}, {0.0f, 0.0f}, kArrowSize);
  bob.SetPivot({0.5f, kArrowTip});
  Skin::Image(bob, "icons/arrow").raycastTarget = false;
  auto& animation = bob.gameObject().AddComponent<AutoAnimateRectPos>();
  animation.rect = bob;
  animation.poses = {{0.0f, 0.0f}, {0.0f, 0.0f}};
  animation.curve = platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
  animation.curve.postWrapMode = platform::WrapMode::PingPong;
  guide.m_ArrowAni = animation;
}

// The hint pops in each time a guide with a text shows.
void BuildHint(GuidePanel& guide, RectTransform& root) {
  RectTransform& box = UiWidgets::Rect("Hint", root, {0.5f, 0.5f}, {0.0f, 120.0f}, kHintSize);
  Skin::Plate(box, 0.85f).raycastTarget = false;
  RectTransform& text = UiWidgets::Rect("Text", box, {0.5f, 0.5f}, {0.0f, 0.0f}, kHintSize - glm::vec2(60.0f, 40.0f));
  guide.m_txt = Skin::Label(text, "", Skin::kTextSize + 4, platform::Color::White());
  guide.m_txt->raycastTarget = false;
  guide.m_txtBox = box.gameObject();
  auto& pop = box.gameObject().AddComponent<GuideAnimation>();
  pop.bounceOnShow = true;
  pop.m_bounceDuration = 0.35f;
  pop.m_bounceStillDuration = 0.25f;
  guide.policePanelStr = Skin::Term("guide_upgrade");
  guide.collectStr = Skin::Term("guide_collect");
}

void PointAtTargets(GuidePanel& guide, const MainSceneLayout& layout) {
  if (menu::MainPanel* main = Registered<menu::MainPanel>(layout))
    guide.m_mainPanelBtn = RectOf(main->m_policeStationButton);
  if (menu::PoliceStationPanel* station = Registered<menu::PoliceStationPanel>(layout)) {
    guide.m_policePanelBtn = RectOf(station->m_upgradeButton);
    guide.m_collectBtn = RectOf(station->m_collectAllRewardedButton);
  }
}

}  // namespace

void GuideBuilder::Build(const MainSceneLayout& layout) {
  RectTransform& layer = UiWidgets::Stretched("Guide", *layout.canvas);
  auto& guide = layer.gameObject().AddComponent<GuidePanel>();
  guide.m_container = layer.gameObject().AddComponent<platform::CanvasGroup>();
  RectTransform& root = UiWidgets::Stretched("MainPanelGuide", layer);
  guide.m_mainPanelGuide = root.gameObject();
  BuildMask(guide, root);
  BuildHole(guide, root);
  BuildArrow(guide, root);
  BuildHint(guide, root);
  PointAtTargets(guide, layout);
  // Hidden from the first frame on, before the guide itself wakes.
  guide.m_container->alpha = 0.0f;
  guide.m_container->blocksRaycasts = false;
  guide.m_container->interactable = false;
  root.gameObject().SetActive(false);
}

}  // namespace content
