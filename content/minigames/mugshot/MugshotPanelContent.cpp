#include "content/minigames/mugshot/MugshotPanelContent.h"

#include <string>

#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;

constexpr glm::vec2 kTitleSize{1000.0f, 150.0f};
constexpr glm::vec2 kPreviewSize{320.0f, 320.0f};
constexpr float kPreviewStripHeight = 52.0f;
// The round corners of the skin's rounded rectangle stay unstretched.
constexpr glm::vec4 kRoundBorder{20.0f, 20.0f, 20.0f, 20.0f};
constexpr const char* kStripNames[MugshotMinigamePanel::kStripCount] = {"Top", "MiddleTop", "Middle", "MiddleBottom",
                                                                        "Bottom"};
// By MugshotType: face, weapon, DNA, fingerprint.
const std::vector<Color> kPreviewBackgroundColors = {
    {0.96f, 0.95f, 0.92f, 1.0f}, {0.96f, 0.95f, 0.92f, 1.0f}, {0.86f, 0.92f, 0.98f, 1.0f}, {0.90f, 0.90f, 0.92f, 1.0f}};
const std::vector<Color> kPreviewColors = {Color::White(), Color::White(), Color::White(), Color::White()};

platform::Image& Picture(RectTransform& rect, const std::string& sprite, Color color = Color::White()) {
  platform::Image& image = UiWidgets::Fill(rect, color);
  image.sprite = platform::Resources::Load<platform::Sprite>(sprite);
  image.raycastTarget = false;
  return image;
}

void BuildTitle(MugshotMinigamePanel& panel, RectTransform& root) {
  const MinigameParts::Banner title = MinigameParts::TitleBanner(root, {0.0f, -230.0f}, kTitleSize.x, "");
  panel.m_objectiveText = title.text;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(title.plate, kTitleSize));
}

// Five bands stacked in the block's middle, each stretched across its own fifth.
void BuildPreview(MugshotMinigamePanel& panel, RectTransform& root) {
  RectTransform& block = UiWidgets::Rect("Preview", root, {0.5f, 0.0f},
                                         {0.0f, Skin::kBannerClearance + kPreviewSize.y / 2.0f}, kPreviewSize);
  panel.m_previewBackground = Skin::Image(block, "ui/round_rect", kRoundBorder);
  panel.m_previewBackground->raycastTarget = false;
  RectTransform& frame = UiWidgets::Rect("Frame", block, {0.5f, 0.5f}, {0.0f, 0.0f},
                                         {5.0f * kPreviewStripHeight, 5.0f * kPreviewStripHeight});
  platform::Ref<platform::Image>* parts[] = {&panel.m_cluePartTop, &panel.m_cluePartMiddleTop, &panel.m_cluePartMiddle,
                                             &panel.m_cluePartMiddleBottom, &panel.m_cluePartBottom};
  for (int i = 0; i < MugshotMinigamePanel::kStripCount; ++i) {
    RectTransform& strip = UiWidgets::Stretched(std::string("CluePart") + kStripNames[i], frame);
    const float top = 1.0f - static_cast<float>(i) / 5.0f;
    strip.SetAnchorMin({0.0f, top - 0.2f});
    strip.SetAnchorMax({1.0f, top});
    platform::Image& image = UiWidgets::Fill(strip, Color::White());
    image.raycastTarget = false;
    *parts[i] = image;
  }
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(block, kPreviewSize));
}

void BuildSwipeGuide(MugshotMinigamePanel& panel, RectTransform& root) {
  RectTransform& guide = UiWidgets::Rect("SwipeGuide", root, {0.5f, 0.0f}, {0.0f, 530.0f}, {900.0f, 90.0f});
  Picture(UiWidgets::Rect("Arrow", guide, {0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f}), "icons/arrow");
  RectTransform& plate = UiWidgets::Rect("Plate", guide, {0.5f, 0.5f}, {40.0f, 0.0f}, {740.0f, 90.0f});
  Skin::Plate(plate, 0.8f);
  RectTransform& area = UiWidgets::Rect("Text", plate, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 80.0f});
  platform::Text& text = Skin::Label(area, Skin::Term("mugshot_swipe_guide"), Skin::kTextSize, Color::White());
  text.raycastTarget = false;
  panel.m_swipeGuide = guide.gameObject();
}

}  // namespace

MugshotMinigamePanel& MugshotPanelContent::Build(platform::Transform& parent) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("MugshotMinigamePanel", &parent);
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<MugshotMinigamePanel>();
  panel.m_previewBackgroundColors = kPreviewBackgroundColors;
  panel.m_previewColors = kPreviewColors;
  BuildTitle(panel, rect);
  BuildPreview(panel, rect);
  BuildSwipeGuide(panel, rect);
  root.SetActive(false);
  return panel;
}

}  // namespace content
