#include "content/minigames/photo/PhotoPanelContent.h"

#include <string>

#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;

constexpr glm::vec2 kBarSize{1060.0f, 330.0f};
constexpr glm::vec2 kSlotSize{240.0f, 280.0f};
constexpr float kSlotGap = 20.0f;

platform::Image& Picture(RectTransform& rect, const std::string& sprite, Color color = Color::White()) {
  platform::Image& image = UiWidgets::Fill(rect, color);
  image.sprite = platform::Resources::Load<platform::Sprite>(sprite);
  image.raycastTarget = false;
  return image;
}

// An instant photo: the frame, the photograph in its window, a check mark at its corner.
void BuildSlot(PhotoMinigamePanel& panel, RectTransform& bar, int i, int slots) {
  const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2.0f) * (kSlotSize.x + kSlotGap);
  RectTransform& block = UiWidgets::Rect("Slot" + std::to_string(i), bar, {0.5f, 0.5f}, {x, 0.0f}, kSlotSize);
  panel.m_evidenceSlots.emplace_back(Picture(block, "ui/photo_frame"));
  // The frame's window (as the frame is drawn): 80 % of its width, a tenth of it in from the
  // sides and 10/116 of its height down from the top.
  const float side = 0.8f * kSlotSize.x;
  RectTransform& window =
      UiWidgets::Rect("Photo", block, {0.5f, 1.0f}, {0.0f, -kSlotSize.y * 10.0f / 116.0f - side / 2.0f}, {side, side});
  auto& photo = window.gameObject().AddComponent<platform::RawImage>();
  photo.raycastTarget = false;
  panel.m_evidenceRawSlots.emplace_back(photo);
  RectTransform& check = UiWidgets::Rect("Check", block, {1.0f, 0.0f}, {-20.0f, 30.0f}, {96.0f, 96.0f});
  panel.m_checkMarks.emplace_back(Picture(check, "icons/check"));
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(block, kSlotSize));
}

void BuildGuide(PhotoMinigamePanel& panel, RectTransform& root) {
  RectTransform& guide = UiWidgets::Rect("GuideUI", root, {0.5f, 1.0f}, {0.0f, -240.0f}, {960.0f, 140.0f});
  Skin::Plate(guide, 0.8f);
  Picture(UiWidgets::Rect("Camera", guide, {0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f}), "props/camera");
  RectTransform& label = UiWidgets::Rect("Text", guide, {0.5f, 0.5f}, {60.0f, 0.0f}, {760.0f, 120.0f});
  Skin::Label(label, Skin::Term("photo_guide"), Skin::kLabelSize, Color::White()).raycastTarget = false;
  panel.m_guideUI = guide.gameObject();
}

}  // namespace

PhotoMinigamePanel& PhotoPanelContent::Build(platform::Transform& parent, int slots) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("PhotoMinigamePanel", &parent);
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<PhotoMinigamePanel>();
  RectTransform& bar =
      UiWidgets::Rect("EvidenceBar", rect, {0.5f, 0.0f}, {0.0f, Skin::kBannerClearance + kBarSize.y / 2.0f}, kBarSize);
  Skin::Plate(bar, 0.85f);
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(bar, kBarSize));
  for (int i = 0; i < slots; ++i) BuildSlot(panel, bar, i, slots);
  BuildGuide(panel, rect);
  root.SetActive(false);
  return panel;
}

}  // namespace content
