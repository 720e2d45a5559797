#include "meta/SpriteCircleProgressBar.h"

#include <string>

namespace Tarvel::Scene::MainScene {

void SpriteCircleProgressBar::Start() {
  if (platform::SpriteMask* mask = m_circleMask.get()) mask->alphaCutoff = 0.0f;
}

// The mask's alpha runs round the circle, so a cut-off of 1 - p lets the part p through.
void SpriteCircleProgressBar::SetProgression(float p) {
  if (platform::SpriteMask* mask = m_circleMask.get()) mask->alphaCutoff = 1.0f - p;
}

void SpriteCircleProgressBar::SetAmount(int32_t n) {
  if (platform::Text* text = m_amountText.get()) text->text = std::to_string(n);
}

}  // namespace Tarvel::Scene::MainScene
