#pragma once
// The round income marker over a station room: a sprite mask whose cut-off uncovers a circular
// fill as the hour passes, and the number of gems the room brings each hour.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteMask.h"
#include "platform/ui/Text.h"

namespace Tarvel::Scene::MainScene {

class SpriteCircleProgressBar : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::SpriteMask> m_circleMask;
  platform::Ref<platform::Text> m_amountText;

  // p of the circle shown, from 0 (empty) to 1 (full).
  void SetProgression(float p);
  void SetAmount(int32_t n);

  void Start() override;
};

}  // namespace Tarvel::Scene::MainScene
