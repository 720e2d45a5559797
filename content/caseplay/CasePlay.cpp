#include "content/caseplay/CasePlay.h"

#include "content/caseplay/CaseEffects.h"
#include "content/caseplay/CaseHud.h"
#include "content/caseplay/CasePopups.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/InputManager.h"
#include "game/SlideArea.h"
#include "game/TouchManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UiWidgets;

// The pointer service reads the HUD's surface during a case, and otherwise one that lies
// under every panel (the police station and the guide follow the finger there).
void BuildInput(const MainSceneLayout& layout, GamePanel& hud) {
  RectTransform& under = UiWidgets::Stretched("SecondSlideArea", *layout.panels);
  under.SetAsFirstSibling();
  auto& second = under.gameObject().AddComponent<SlideArea>();
  second.color = platform::Color::White().WithAlpha(0.0f);
  auto& input = GameObject::Create("InputManager").AddComponent<InputManager>();
  input.m_slideArea = CaseHud::SlideAreaOf(hud);
  input.m_secondSlideArea = second;
}

}  // namespace

void CasePlay::Build(const MainSceneLayout& layout, platform::Camera& camera) {
  GamePanel& hud = CaseHud::Build(layout);
  BuildInput(layout, hud);
  GameObject::Create("TouchManager").AddComponent<TouchManager>();
  GameObject::Create("GameManager").AddComponent<GameManager>();

  CasePopups::BuildLoseRV(layout);
  CasePopups::BuildLose(layout);
  CasePopups::BuildWin(layout);
  CasePopups::BuildLeave(layout);

  // Over every screen: the fader and the effects played under its cover.
  RectTransform& overlay = UiWidgets::Stretched("CaseOverlay", *layout.canvas);
  CaseEffects::Build(overlay, camera);
}

}  // namespace content
