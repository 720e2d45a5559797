#include "minigames/mugshot/MugshotMinigamePanel.h"

#include <cctype>

#include "platform/core/Rect.h"
#include "ui/SizeLerpOpening.h"

namespace {

// The objective is shown in capitals; Chinese has none, so only Latin letters change.
std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

void MugshotMinigamePanel::Init(const std::shared_ptr<platform::Sprite>& targetSprite, const std::string& objectiveText,
                                const std::vector<bool>& activeParts, MugshotType mugshotType) {
  if (platform::Text* text = m_objectiveText.get()) text->text = UpperCased(objectiveText);
  if (platform::Image* background = m_previewBackground.get()) {
    background->color = ColorFor(m_previewBackgroundColors, mugshotType);
  }
  SizeLerpOpening::Collapse(m_sizeLerps);
  const std::vector<platform::Image*> parts = CluePartImages();
  for (int i = 0; i < kStripCount; ++i) {
    platform::Image* part = parts[static_cast<size_t>(i)];
    if (!part) continue;
    part->sprite = StripOf(targetSprite, i);
    const bool hidden = activeParts.size() >= static_cast<size_t>(kStripCount) && !activeParts[static_cast<size_t>(i)];
    part->color = hidden ? kHiddenPartColor : ColorFor(m_previewColors, mugshotType);
  }
  SizeLerpOpening::Open(*this, m_sizeLerps);
  m_mugshotType = mugshotType;
  ShowGuide(false);
}

void MugshotMinigamePanel::ShowGuide(bool toShow) {
  if (platform::GameObject* guide = m_swipeGuide.get()) guide->SetActive(toShow);
}

std::vector<platform::Image*> MugshotMinigamePanel::CluePartImages() const {
  return {m_cluePartTop.get(), m_cluePartMiddleTop.get(), m_cluePartMiddle.get(), m_cluePartMiddleBottom.get(),
          m_cluePartBottom.get()};
}

std::shared_ptr<platform::Sprite> MugshotMinigamePanel::StripOf(const std::shared_ptr<platform::Sprite>& picture,
                                                                int strip) {
  if (!picture || !picture->texture) return picture;
  const platform::Rect& whole = picture->rect;
  const float height = whole.height / kStripCount;
  // Sprite areas count rows from the bottom: the top strip is the highest band.
  const platform::Rect band{whole.x, whole.y + height * static_cast<float>(kStripCount - 1 - strip), whole.width,
                            height};
  auto part = platform::Sprite::Create(picture->texture, band, {0.5f, 0.5f}, picture->pixelsPerUnit);
  part->name = picture->name;
  return part;
}

platform::Color MugshotMinigamePanel::ColorFor(const std::vector<platform::Color>& colors, MugshotType type) {
  const auto index = static_cast<size_t>(type);
  return index < colors.size() ? colors[index] : platform::Color::White();
}
