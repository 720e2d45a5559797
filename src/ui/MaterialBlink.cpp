#include "ui/MaterialBlink.h"

#include "platform/core/Time.h"

namespace Tarvel {

namespace {
constexpr const char* kTintColor = "_TintColor";
}

void MaterialBlink::OnEnable() {
  t = 0.0f;
  m_currentColor = platform::Color::White().WithAlpha(0.0f);
  if (m_mat) m_mat->SetColor(kTintColor, m_currentColor);
}

void MaterialBlink::Update() {
  t += platform::Time::deltaTime() * m_speed;
  if (m_mat) m_mat->SetColor(kTintColor, m_currentColor);
}

}  // namespace Tarvel
