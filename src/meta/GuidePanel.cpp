/*
 * Runs three one-time guides that darken the screen and leave a hole over the button to press. The
 * main and police station panels raise events; each handler checks whether its guide was already
 * shown, marks it as shown, keeps the caller's action in guideCallBack and leads to ShowGuide,
 * which sets the hole, text and arrow. A press on the mask runs that action and hides the guide,
 * while a press of the real button only hides it. There is one layer and one stored action for all
 * three guides, so a later guide replaces the action of an earlier one.
 */
#include "meta/GuidePanel.h"

#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "meta/MainPanel.h"
#include "meta/MaskImage.h"
#include "meta/PoliceStationPanel.h"
#include "platform/input/Input.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/AutoAnimateRectPos.h"
#include "ui/PushButton.h"

namespace {

using MainPanel = Tarvel::Scene::MainScene::UI::MainPanel;
using PoliceStationPanel = Tarvel::Scene::MainScene::UI::PoliceStationPanel;

// The collect video's placement: the collect guide needs a video ready there.
constexpr const char* kCollectPosition = "gift_vora";

const platform::Color kMaskColor(0.0f, 0.0f, 0.0f, GuidePanel::kMaskAlpha);

}  // namespace

// The three show flags mean "already shown": they are filled from the saved data here, and a true
// one blocks its guide.
void GuidePanel::Start() {
  if (Tarvel::UI::PushButton* button = m_maskImageButton.get()) button->onClick.Add(this, &GuidePanel::OnClickMask);
  Subscribe(true);
  HideGuide();
  *showMainGuide = HasData(kMainGuide);
  *showPoliceGuide = HasData(kPoliceGuide);
  *showCollectGuide = HasData(kCollectGuide);
}

void GuidePanel::OnDestroy() {
  if (Tarvel::UI::PushButton* button = m_maskImageButton.get()) button->onClick.Remove(this, &GuidePanel::OnClickMask);
  Subscribe(false);
}

// Both directions stand together because each Add needs a Remove with the same method: the events
// belong to the panel classes, not to this object, and can outlast it. A new event has to go into
// both halves.
void GuidePanel::Subscribe(bool subscribe) {
  if (subscribe) {
    MainPanel::OnFirstPolicyStationInvoke->Add(this, &GuidePanel::OnFirstPolicyStationInvoke);
    MainPanel::OnPolicyStationBtnClickInvoke->Add(this, &GuidePanel::OnPolicyStationBtnClickInvoke);
    PoliceStationPanel::OnFirstPolicePanelInvoke->Add(this, &GuidePanel::OnFirstPolicePanelInvoke);
    PoliceStationPanel::OnFirstCollectInvoke->Add(this, &GuidePanel::OnFirstCollectInvoke);
    // A press of the real button in the hole ends its guide, as the station button's does.
    PoliceStationPanel::OnPoliceStationUpgradeBtnClickInvoke->Add(this, &GuidePanel::HideGuide);
    PoliceStationPanel::OnCollectBtnClickInvoke->Add(this, &GuidePanel::HideGuide);
  } else {
    MainPanel::OnFirstPolicyStationInvoke->Remove(this, &GuidePanel::OnFirstPolicyStationInvoke);
    MainPanel::OnPolicyStationBtnClickInvoke->Remove(this, &GuidePanel::OnPolicyStationBtnClickInvoke);
    PoliceStationPanel::OnFirstPolicePanelInvoke->Remove(this, &GuidePanel::OnFirstPolicePanelInvoke);
    PoliceStationPanel::OnFirstCollectInvoke->Remove(this, &GuidePanel::OnFirstCollectInvoke);
    PoliceStationPanel::OnPoliceStationUpgradeBtnClickInvoke->Remove(this, &GuidePanel::HideGuide);
    PoliceStationPanel::OnCollectBtnClickInvoke->Remove(this, &GuidePanel::HideGuide);
  }
}

// A test key: the hole over the station button, the guide layer left as it is.
void GuidePanel::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::E)) return;
  if (platform::RectTransform* target = m_mainPanelBtn.get()) PlaceHole(*target);
}

// ---- the three guides ----

void GuidePanel::OnFirstPolicyStationInvoke(Action action) {
  // A refused guide neither runs nor keeps the action it was given, so the caller can't count on
  // it being called.
  if (*showMainGuide || Constant::IsCommonChannel()) return;
  *showMainGuide = true;
  // Marked and saved before the delay starts, so a second event during the wait can't start the
  // guide again. Quitting in that time also counts as seen.
  SaveData(kMainGuide);
  guideCallBack = std::move(action);
  StartCoroutine(ShowAfter(kShowDelay, &GuidePanel::ShowFirstPolicyStationGuide));
}

void GuidePanel::OnPolicyStationBtnClickInvoke() { HideGuide(); }

void GuidePanel::OnFirstPolicePanelInvoke(Action action) {
  // Unlike the other two guides, this one doesn't depend on the channel.
  if (*showPoliceGuide) return;
  *showPoliceGuide = true;
  SaveData(kPoliceGuide);
  guideCallBack = std::move(action);
  StartCoroutine(ShowAfter(kShowDelay, &GuidePanel::ShowFirstPolicePanelGuide));
}

void GuidePanel::OnFirstCollectInvoke(Action action) {
  if (*showCollectGuide || Constant::IsSucaiChannel() || Constant::IsCommonChannel()) return;
  // Asked before the flag is set: without a ready video the guide is not used up and a later
  // collect event can still show it.
  if (!MainSceneManager::IsVideoReady(kCollectPosition)) return;
  *showCollectGuide = true;
  guideCallBack = std::move(action);
  ShowFirstCollectGuide();
  SaveData(kCollectGuide);
}

platform::Coroutine GuidePanel::ShowAfter(float seconds, void (GuidePanel::*show)()) {
  co_await platform::WaitForSeconds(seconds);
  (this->*show)();
}

void GuidePanel::ShowFirstPolicyStationGuide() {
  // No text is passed, so ShowGuide hides the text box for this guide.
  ShowGuide(m_mainPanelBtn.get(), nullptr, m_downArrowPos.get(), {0.0f, 500.0f}, {0.0f, 400.0f});
}

void GuidePanel::ShowFirstPolicePanelGuide() {
  ShowGuide(m_policePanelBtn.get(), &policePanelStr, m_downArrowPos.get(), {0.0f, 226.0f}, {0.0f, 132.0f});
}

void GuidePanel::ShowFirstCollectGuide() {
  ShowGuide(m_collectBtn.get(), &collectStr, m_upArrowPos.get(), {0.0f, 0.0f}, {0.0f, 132.0f});
}

// ---- showing and hiding ----

void GuidePanel::ShowContainer() {
  if (platform::CanvasGroup* container = m_container.get()) {
    container->alpha = 1.0f;
    container->blocksRaycasts = true;
    container->interactable = true;
  }
  if (platform::GameObject* root = m_mainPanelGuide.get()) root->SetActive(true);
}

// Also serves as the handler for presses of the real buttons. It leaves guideCallBack alone,
// neither running nor clearing it; OnClickMask does both.
void GuidePanel::HideGuide() {
  if (platform::CanvasGroup* container = m_container.get()) {
    container->alpha = 0.0f;
    container->blocksRaycasts = false;
    container->interactable = false;
  }
  if (platform::GameObject* root = m_mainPanelGuide.get()) root->SetActive(false);
}

void GuidePanel::ShowGuide(platform::RectTransform* target, const std::string* text, platform::Transform* pose,
                           glm::vec2 from, glm::vec2 to) {
  // Without a target there is no hole to press through, so the layer stays hidden rather than
  // covering the whole screen.
  if (!target) return;
  ShowContainer();
  PlaceHole(*target);
  if (platform::Text* label = m_txt.get()) {
    // Where no separate box is set, the label's own object is switched instead.
    platform::GameObject* box = m_txtBox.get() ? m_txtBox.get() : &label->gameObject();
    box->SetActive(text != nullptr);
    if (text) label->text = *text;
  }
  if (platform::RectTransform* arrow = m_arrow.get(); arrow && pose) {
    arrow->SetPosition(pose->position());
    arrow->SetRotation(pose->rotation());
  }
  if (AutoAnimateRectPos* bob = m_ArrowAni.get()) bob->poses = {from, to};
}

// The hole stands where the target shows on the screen, at the target's size.
void GuidePanel::PlaceHole(platform::RectTransform& target) {
  // The target may sit under another parent than the hole, so its position goes from world to
  // screen and back to world on the plane of the hole's parent. If that last step fails, the hole
  // keeps its old position but still takes the new size.
  platform::RectTransform* hole = m_maskImageRectTrans.get();
  MaskImage* mask = m_maskImage.get();
  if (!hole || !mask) return;
  const platform::Canvas* canvas = mask->canvas();
  const platform::Camera* eventCamera = canvas ? canvas->eventCamera() : nullptr;
  const glm::vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(eventCamera, target.position());
  if (auto* parent = dynamic_cast<platform::RectTransform*>(hole->parent())) {
    glm::vec3 world;
    if (platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, screen, eventCamera, world)) {
      hole->SetPosition(world);
    }
  }
  // The size comes from the target's own rect, which leaves out its scale: a rect of 200 by 80
  // gives a hole of 200 by 80 even if the target is drawn at half scale.
  hole->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, target.rect().width);
  hole->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, target.rect().height);
  // Comes last, since the mask is handed the hole's rect and that has to be placed and sized by
  // then.
  mask->ShowMask(kMaskColor, kMaskAtten, *hole);
}

void GuidePanel::OnClickMask() {
  if (guideCallBack) {
    // The action may open another guide, which keeps its own action.
    Action callback = std::move(guideCallBack);
    // A moved-from std::function is left in an unspecified state, so it is emptied by hand, and
    // before the call, so that an action set during the call isn't wiped.
    guideCallBack = nullptr;
    callback();
  }
  HideGuide();
}

// ---- saved flags ----

bool GuidePanel::HasData(int id) { return platform::PlayerPrefs::GetInt(Key(id), 0) == 1; }

void GuidePanel::SaveData(int id) {
  // HasData looks for exactly this 1; a missing entry or another number reads as not yet seen.
  platform::PlayerPrefs::SetInt(Key(id), 1);
  // Written at once: a guide seen is not shown again even if the app is killed right after.
  platform::PlayerPrefs::Save();
}
