/*
 * Passes a room's gem amount to its income marker, or does nothing without one.
 */
#include "meta/PoliceStationRoom.h"

#include "meta/SpriteCircleProgressBar.h"

namespace Tarvel::Scene::MainScene {

void PoliceStationRoom::GemGains(int32_t gems) {
  if (SpriteCircleProgressBar* bar = m_spriteCircleProgressBar.get()) bar->SetAmount(gems);
}

}  // namespace Tarvel::Scene::MainScene
