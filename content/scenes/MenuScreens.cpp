#include "content/scenes/MenuScreens.h"

#include <string>

#include "channel/OriginAdsRect.h"
#include "content/scenes/CollectionScreenBuilder.h"
#include "content/scenes/GemPopupBuilder.h"
#include "content/scenes/MissionScreenBuilder.h"
#include "content/scenes/PoliceStationBuilder.h"
#include "content/scenes/RatingPopupBuilder.h"
#include "content/scenes/Skin.h"
#include "meta/ExitPopup.h"
#include "meta/FamousPanel.h"
#include "meta/MissionPanel.h"
#include "meta/SettingsPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
namespace menu = Tarvel::Scene::MainScene::UI;

constexpr glm::vec4 kPopupBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr float kBackButtonSize = 150.0f;

RectTransform& ScreenRoot(const std::string& name, RectTransform& layer) {
  RectTransform& root = UiWidgets::Stretched(name, layer);
  return root;
}

// A full-screen panel: its background, its title and a back button to the screen before.
template <class T>
T& MenuPanel(const MainSceneLayout& layout, const std::string& name, const std::string& background,
             const std::string& titleTerm) {
  RectTransform& root = ScreenRoot(name, *layout.panels);
  Skin::Backdrop(root, background);
  Skin::TitlePlate(root, {60.0f, -300.0f}, 720.0f, Skin::Term(titleTerm));
  T& panel = root.gameObject().template AddComponent<T>();
  panel.m_backButton =
      Skin::IconButton("BackButton", root, {0.0f, 1.0f}, {130.0f, -300.0f}, kBackButtonSize, "button_blue", "back");
  layout.AddPanel(panel);
  return panel;
}

Tarvel::UI::PushButton& CloseButton(RectTransform& card) {
  return Skin::IconButton("CloseButton", card, {1.0f, 1.0f}, {-20.0f, -20.0f}, 130.0f, "button_red", "close");
}

void BuildSettings(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("SettingsPopup", *layout.popups);
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 1240.0f}, Skin::Term("settings_title"));
  auto& popup = root.gameObject().AddComponent<menu::SettingsPopup>();
  popup.m_closeButton = CloseButton(card);
  popup.m_policyBtn = Skin::Button("PolicyButton", card, {0.5f, 1.0f}, {0.0f, -330.0f}, {640.0f, 150.0f}, "button_blue",
                                   Skin::Term("settings_privacy_policy"), "privacy");
  RectTransform& email = UiWidgets::Rect("EmailText", card, {0.5f, 1.0f}, {0.0f, -460.0f}, {760.0f, 70.0f});
  Skin::Label(email, Skin::Term("settings_email"), Skin::kTextSize, Skin::kInk);
  popup.m_emailText = email.gameObject();
  popup.m_nativeAds = MenuScreens::NativeAdArea(card, {0.0f, -260.0f}, {760.0f, 560.0f});
  layout.AddPopup(popup);
}

platform::GameObject& BuildExit(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("ExitPopup", *layout.popups);
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 1180.0f}, Skin::Term("exit_title"));
  auto& popup = root.gameObject().AddComponent<menu::ExitPopup>();
  popup.m_closeButton = CloseButton(card);
  popup.m_CancleBtn = Skin::Button("CancelButton", card, {0.5f, 0.0f}, {-200.0f, 130.0f}, {340.0f, 150.0f},
                                   "button_grey", Skin::Term("exit_cancel"));
  popup.m_AcceptBtn = Skin::Button("AcceptButton", card, {0.5f, 0.0f}, {200.0f, 130.0f}, {340.0f, 150.0f}, "button_red",
                                   Skin::Term("exit_accept"));
  popup.m_nativeAds = MenuScreens::NativeAdArea(card, {0.0f, 40.0f}, {760.0f, 560.0f});
  layout.AddPopup(popup);
  return root.gameObject();
}

}  // namespace

OriginAdsRect& MenuScreens::NativeAdArea(RectTransform& card, glm::vec2 position, glm::vec2 size) {
  RectTransform& area = UiWidgets::Rect("NativeAds", card, {0.5f, 0.5f}, position, size);
  auto& ads = area.gameObject().AddComponent<OriginAdsRect>();
  ads.realTrans = UiWidgets::Rect("Block", area, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  return ads;
}

RectTransform& MenuScreens::PopupCard(RectTransform& root, glm::vec2 size, const std::string& title) {
  // The backdrop dims the screen and takes every press that misses the card.
  UiWidgets::Fill(UiWidgets::Stretched("Backdrop", root), platform::Color::Black().WithAlpha(0.6f));
  RectTransform& card = UiWidgets::Rect("Card", root, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  Skin::Image(card, "ui/popup", kPopupBorder);
  Skin::TitlePlate(card, {0.0f, -105.0f}, size.x - 60.0f, title);
  return card;
}

void MenuScreens::BuildPanels(const MainSceneLayout& layout) {
  PoliceStationBuilder::BuildPanel(layout);
  auto& missions = MenuPanel<menu::MissionPanel>(layout, "MissionPanel", "bg/mugshot_board", "missions_title");
  MissionScreenBuilder::Build(missions, dynamic_cast<RectTransform&>(missions.transform()));
  auto& collections = MenuPanel<menu::FamousPanel>(layout, "FamousPanel", "bg/interrogation", "main_most_wanted");
  CollectionScreenBuilder::Build(collections, dynamic_cast<RectTransform&>(collections.transform()));
}

platform::GameObject& MenuScreens::BuildPopups(const MainSceneLayout& layout) {
  BuildSettings(layout);
  platform::GameObject& exit = BuildExit(layout);
  RatingPopupBuilder::Build(layout);
  GemPopupBuilder::Build(layout);
  return exit;
}

}  // namespace content
