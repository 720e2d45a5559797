#pragma once
// Turns the metaballs' off-screen picture into merged liquid. Each of the picture's red,
// green and blue channels holds the strength of one liquid where its blobs were drawn
// (soft blobs add up where they meet); a pixel is liquid where its strongest channel
// reaches the threshold, with a soft rim `softness` wide on either side of it. The
// liquid's colour is that of the first channel, in channel order, that reaches the
// threshold (in the rim, of the strongest channel): where fills overlap, as the tube's
// layers do (each is drawn from the bottom up to its own top), the first liquid shows.
// The overall opacity multiplies every pixel.
//
// The work is a table look-up per pixel, the table made once per set of settings (keep the
// composite while they stay the same). Most of a metaballs picture is uniform, the empty
// screen around the blobs and the full liquid inside them: a run of pixels that are all the
// same is worked out once and copied, so compositing a phone's screen stays a small part of
// a frame.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/render/PixelBuffer.h"

namespace platform {

struct MetaballsCompositeSettings {
  std::array<Color, 3> colors{Color::Red(), Color::Green(), Color::Blue()};
  float alpha = 1.0f;
  float threshold = 0.5f;
  float softness = 0.05f;

  bool operator==(const MetaballsCompositeSettings&) const = default;
};

class MetaballsComposite {
 public:
  explicit MetaballsComposite(const MetaballsCompositeSettings& settings);
  const MetaballsCompositeSettings& settings() const { return m_settings; }

  // `out` takes the field's size; it stays transparent where there is no liquid.
  void Run(const PixelBuffer& field, PixelBuffer& out) const;
  // The same over raw RGBA pixels (four bytes each, straight alpha out).
  void Run(const uint8_t* field, uint8_t* out, size_t pixelCount) const;

 private:
  // Pixels looked at together: one cache line.
  static constexpr size_t kRun = 16;

  // The liquid's pixel (RGBA bytes) for one pixel of the field.
  uint32_t PixelFor(const uint8_t* field) const;

  MetaballsCompositeSettings m_settings;
  // The pixel of liquid k for each strength m of the strongest channel, at k * 256 + m.
  std::array<uint32_t, 3 * 256> m_pixels{};
  uint8_t m_thresholdByte = 128;
};

}  // namespace platform
