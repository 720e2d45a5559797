#pragma once
// Keeps an effect material's tint ("_TintColor") cleared while its object is shown: the
// tint is set to white with no alpha when enabled and again every frame. Its blink phase
// advances with the game clock but does not drive the tint, so the effect stays clear.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Material.h"

namespace Tarvel {

class MaterialBlink : public platform::Behaviour {
 public:
  // set by content
  std::shared_ptr<platform::Material> m_mat;
  float m_speed = 1.0f;  // phase per second

  float phase() const { return t; }

  void OnEnable() override;
  void Update() override;

 private:
  platform::Color m_currentColor;
  float t = 0.0f;
};

}  // namespace Tarvel
