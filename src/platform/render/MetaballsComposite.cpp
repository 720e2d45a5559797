#include "platform/render/MetaballsComposite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Hermite step from 0 below `low` to 1 above `high`; a hard step at `high` when they meet.
float Step(float low, float high, float x) {
  if (high <= low) return x >= high ? 1.0f : 0.0f;
  float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

MetaballsComposite::MetaballsComposite(const MetaballsCompositeSettings& settings) {
  float soft = std::max(0.0f, settings.softness);
  float threshold = std::clamp(settings.threshold, 0.0f, 1.0f);
  m_thresholdByte = static_cast<uint8_t>(std::clamp(std::ceil(threshold * 255.0f - 1e-3f), 0.0f, 255.0f));
  for (size_t k = 0; k < 3; ++k) {
    m_colors[k] = Color32::From(settings.colors[k]);
    for (int m = 0; m < 256; ++m) {
      float coverage = Step(threshold - soft, threshold + soft, static_cast<float>(m) / 255.0f);
      uint8_t alpha = ToByte(coverage * settings.alpha * settings.colors[k].a);
      Color32 c = alpha ? Color32{m_colors[k].r, m_colors[k].g, m_colors[k].b, alpha} : Color32{0, 0, 0, 0};
      m_pixels[k][static_cast<size_t>(m)] = c;
    }
  }
}

void MetaballsComposite::Run(const PixelBuffer& field, PixelBuffer& out) const {
  if (out.width() != field.width() || out.height() != field.height()) out = PixelBuffer(field.width(), field.height());
  if (field.empty()) return;
  Run(field.data(), out.data(), static_cast<size_t>(field.width()) * static_cast<size_t>(field.height()));
}

void MetaballsComposite::Run(const uint8_t* field, uint8_t* out, size_t pixelCount) const {
  // The first liquid at or above the threshold, by which channels are (bit k: channel k).
  static constexpr uint8_t kFirst[8] = {0, 0, 1, 0, 2, 0, 1, 0};
  const uint8_t t = m_thresholdByte;
  for (size_t i = 0; i < pixelCount; ++i, field += 4, out += 4) {
    const uint8_t r = field[0], g = field[1], b = field[2];
    const uint8_t strongest = std::max({r, g, b});
    const unsigned inside = static_cast<unsigned>(r >= t) | (static_cast<unsigned>(g >= t) << 1) |
                            (static_cast<unsigned>(b >= t) << 2);
    // With no liquid reaching the threshold (a rim), the strongest channel decides.
    const size_t rim = r == strongest ? 0 : (g == strongest ? 1 : 2);
    const size_t k = inside ? kFirst[inside] : rim;
    std::memcpy(out, &m_pixels[k][strongest], 4);
  }
}

}  // namespace platform
