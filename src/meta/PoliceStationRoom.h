#pragma once
// One room of the police station: the pieces each upgrade adds to it, in the order they are
// built, and the room's income marker.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Tarvel::Scene::MainScene {

class SpriteCircleProgressBar;

class PoliceStationRoom : public platform::Behaviour {
 public:
  // set by content
  std::vector<platform::Ref<platform::GameObject>> m_upgradeParts;
  platform::Ref<SpriteCircleProgressBar> m_spriteCircleProgressBar;

  // The room's marker shows the gems it brings each hour.
  void GemGains(int32_t gems);
};

}  // namespace Tarvel::Scene::MainScene
