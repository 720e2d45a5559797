#include "minigames/mugshot/MugshotMinigamePanel.h"

#include "game/PictureStrips.h"
#include "platform/core/Utf8.h"
#include "ui/SizeLerpOpening.h"

void MugshotMinigamePanel::Init(const std::shared_ptr<platform::Sprite>& targetSprite, const std::string& objectiveText,
                                const std::vector<bool>& activeParts, MugshotType mugshotType) {
  // The objective is shown in capitals; Chinese has none, so only Latin letters change.
  if (platform::Text* text = m_objectiveText.get()) text->text = platform::Utf8::ToUpper(objectiveText);
  if (platform::Image* background = m_previewBackground.get()) {
    background->color = ColorFor(m_previewBackgroundColors, mugshotType);
  }
  SizeLerpOpening::Collapse(m_sizeLerps);
  const std::vector<platform::Image*> parts = CluePartImages();
  for (int i = 0; i < kStripCount; ++i) {
    platform::Image* part = parts[static_cast<size_t>(i)];
    if (!part) continue;
    // Each preview strip shows its own fifth of the target, top to bottom.
    part->sprite = PictureStrips::StripOf(targetSprite, i, kStripCount);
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

platform::Color MugshotMinigamePanel::ColorFor(const std::vector<platform::Color>& colors, MugshotType type) {
  const auto index = static_cast<size_t>(type);
  return index < colors.size() ? colors[index] : platform::Color::White();
}
