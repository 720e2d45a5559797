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

MetaballsComposite::MetaballsComposite(const MetaballsCompositeSettings& settings) : m_settings(settings) {
  float soft = std::max(0.0f, settings.softness);
  float threshold = std::clamp(settings.threshold, 0.0f, 1.0f);
  m_thresholdByte = static_cast<uint8_t>(std::clamp(std::ceil(threshold * 255.0f - 1e-3f), 0.0f, 255.0f));
  for (size_t k = 0; k < 3; ++k) {
    Color32 colour = Color32::From(settings.colors[k]);
    for (int m = 0; m < 256; ++m) {
      float coverage = Step(threshold - soft, threshold + soft, static_cast<float>(m) / 255.0f);
      uint8_t alpha = ToByte(coverage * settings.alpha * settings.colors[k].a);
      const uint8_t bytes[4] = {colour.r, colour.g, colour.b, alpha};
      uint32_t pixel = 0;  // no liquid: transparent black
      if (alpha) std::memcpy(&pixel, bytes, 4);
      m_pixels[k * 256 + static_cast<size_t>(m)] = pixel;
    }
  }
}

void MetaballsComposite::Run(const PixelBuffer& field, PixelBuffer& out) const {
  if (out.width() != field.width() || out.height() != field.height()) out = PixelBuffer(field.width(), field.height());
  if (field.empty()) return;
  Run(field.data(), out.data(), static_cast<size_t>(field.width()) * static_cast<size_t>(field.height()));
}

uint32_t MetaballsComposite::PixelFor(const uint8_t* field) const {
  const unsigned t = m_thresholdByte;
  const unsigned r = field[0], g = field[1], b = field[2];
  const unsigned strongest = std::max(r, std::max(g, b));
  // The first liquid, in channel order, that reaches the threshold; in a rim, where none
  // does, the strongest channel.
  const unsigned rim = r == strongest ? 0u : (g == strongest ? 1u : 2u);
  const unsigned k = r >= t ? 0u : (g >= t ? 1u : (b >= t ? 2u : rim));
  return m_pixels[k * 256 + strongest];
}

void MetaballsComposite::Run(const uint8_t* field, uint8_t* out, size_t pixelCount) const {
  size_t i = 0;
  for (; i + kRun <= pixelCount; i += kRun) {
    const uint8_t* run = field + i * 4;
    // The run compared with its first pixel, two pixels at a time.
    uint32_t first;
    std::memcpy(&first, run, 4);
    const uint64_t twice = (static_cast<uint64_t>(first) << 32) | first;
    uint64_t differs = 0;
    for (size_t j = 0; j < kRun * 4; j += 8) {
      uint64_t two;
      std::memcpy(&two, run + j, 8);
      differs |= two ^ twice;
    }
    uint8_t* to = out + i * 4;
    if (differs == 0) {
      const uint32_t pixel = PixelFor(run);
      for (size_t j = 0; j < kRun * 4; j += 4) std::memcpy(to + j, &pixel, 4);
    } else {
      for (size_t j = 0; j < kRun * 4; j += 4) {
        const uint32_t pixel = PixelFor(run + j);
        std::memcpy(to + j, &pixel, 4);
      }
    }
  }
  for (; i < pixelCount; ++i) {
    const uint32_t pixel = PixelFor(field + i * 4);
    std::memcpy(out + i * 4, &pixel, 4);
  }
}

}  // namespace platform
