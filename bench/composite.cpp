// The metaballs composite of a phone-sized picture (540 x 960, or the smaller picture of
// a downsampled effect) beside a plain copy of the same bytes, in the same run. The
// composite turns the blobs' channel strengths into the liquid's colours and must stay
// a small part of a 60 Hz frame on the CPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/render/MetaballsComposite.h"

namespace {

using platform::Color;
using platform::PixelBuffer;

// Three layers of liquid in a tube and drops falling above them, as the DNA tube shows.
PixelBuffer Field(int width, int height) {
  PixelBuffer field(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float up = 1.0f - static_cast<float>(y) / static_cast<float>(height);
      uint8_t channels[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k) {
        if (up < 0.15f * static_cast<float>(k + 1)) channels[k] = 255;
      }
      // Soft drops: strength falling off with the distance to a few centres.
      for (int d = 0; d < 12; ++d) {
        float cx = static_cast<float>(width) * (0.2f + 0.05f * static_cast<float>(d));
        float cy = static_cast<float>(height) * (0.2f + 0.04f * static_cast<float>(d % 5));
        float r =
            std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / (0.05f * static_cast<float>(width));
        int add = static_cast<int>(std::max(0.0f, 1.0f - r) * 255.0f);
        uint8_t& c = channels[d % 3];
        c = static_cast<uint8_t>(std::min(255, c + add));
      }
      field.Set(x, y, {channels[0], channels[1], channels[2], 255});
    }
  }
  return field;
}

// The worst case: a field where no two neighbouring pixels are the same.
PixelBuffer Grain(int width, int height) {
  PixelBuffer field(width, height);
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      field.Set(
          x, y,
          {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8), 255});
    }
  }
  return field;
}

// range(0): the divisor of the screen's size (the effect's downsample); range(1): 0 the
// tube's picture, 1 grain.
void MetaballsCompositeBesideCopy(benchmark::State& state) {
  int divisor = static_cast<int>(state.range(0));
  int width = 540 / divisor, height = 960 / divisor;
  PixelBuffer field = state.range(1) == 0 ? Field(width, height) : Grain(width, height);
  PixelBuffer copy(field.width(), field.height());
  PixelBuffer liquid(field.width(), field.height());
  platform::MetaballsCompositeSettings settings;
  settings.colors = {Color(0.9f, 0.2f, 0.3f, 1), Color(0.2f, 0.8f, 0.4f, 1), Color(0.2f, 0.4f, 0.9f, 1)};
  settings.alpha = 0.9f;

  // Made once, as the shader keeps it while its material's settings stay the same.
  const platform::MetaballsComposite composite(settings);

  using Clock = std::chrono::steady_clock;
  Clock::duration floor{};
  Clock::duration work{};
  for (auto _ : state) {
    auto start = Clock::now();
    std::memcpy(copy.data(), field.data(), field.bytes().size());
    benchmark::DoNotOptimize(copy.data());
    auto copied = Clock::now();
    composite.Run(field, liquid);
    benchmark::DoNotOptimize(liquid.data());
    auto composed = Clock::now();
    floor += copied - start;
    work += composed - copied;
  }
  double iterations = static_cast<double>(state.iterations());
  double floorMs = std::chrono::duration<double, std::milli>(floor).count() / iterations;
  double workMs = std::chrono::duration<double, std::milli>(work).count() / iterations;
  state.counters["composite_ms"] = workMs;
  state.counters["copy_ms"] = floorMs;
  state.counters["ratio"] = floorMs > 0 ? workMs / floorMs : 0.0;
  state.counters["share_of_60hz"] = workMs / (1000.0 / 60.0);
}

BENCHMARK(MetaballsCompositeBesideCopy)
    ->ArgNames({"downsample", "grain"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
