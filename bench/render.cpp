// A software-rendered frame of the phone's size (540 x 960) drawing N sprites as
// textured quads, beside a frame that only clears and presents, in the same run. The
// frame should stay well inside one 60 Hz frame (16.7 ms) so the game plays smoothly
// with no GPU. Sprites drawn at their texture's size are copied pixel for pixel; the
// stretched variant samples a half-size texture over the same area, which costs more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/sdl/SdlRenderDevice.h"

namespace {

using platform::PixelBuffer;
using platform::SdlRenderDevice;
using platform::Vertex;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSpriteSize = 64.0f;

// A round, soft-edged sprite, so blending has real work on every pixel.
PixelBuffer Sprite(int side) {
  PixelBuffer pixels(side, side);
  float centre = (side - 1) / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      float dx = (x - centre) / centre;
      float dy = (y - centre) / centre;
      float fade = 1.0f - (dx * dx + dy * dy);
      uint8_t alpha = fade <= 0.0f ? 0 : static_cast<uint8_t>(fade >= 1.0f ? 255 : fade * 255.0f);
      pixels.Set(x, y, {static_cast<uint8_t>(4 * x), static_cast<uint8_t>(4 * y), 180, alpha});
    }
  }
  return pixels;
}

// N quads on whole pixels, spread over the screen in a fixed pattern, in one batch.
void Quads(int count, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  for (int i = 0; i < count; ++i) {
    float x = static_cast<float>((i * 97) % (kWidth - 64));
    float y = static_cast<float>((i * 61) % (kHeight - 64));
    auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{x, y}, {255, 255, 255, 255}, {0, 0}});
    vertices.push_back({{x + kSpriteSize, y}, {255, 255, 255, 255}, {1, 0}});
    vertices.push_back({{x + kSpriteSize, y + kSpriteSize}, {255, 255, 255, 255}, {1, 1}});
    vertices.push_back({{x, y + kSpriteSize}, {255, 255, 255, 255}, {0, 1}});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
  }
}

// range(0): number of sprites; range(1): 1 at display size, 0 stretched from half size.
void SoftwareFrameOfSprites(benchmark::State& state) {
  auto device = SdlRenderDevice::CreateOffscreen(kWidth, kHeight);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  bool displaySize = state.range(1) == 1;
  auto texture = device->CreateTexture(Sprite(displaySize ? 64 : 32));
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Quads(static_cast<int>(state.range(0)), vertices, indices);
  const platform::Color background(0.12f, 0.14f, 0.2f, 1.0f);

  using Clock = std::chrono::steady_clock;
  Clock::duration floor{};
  Clock::duration frame{};
  for (auto _ : state) {
    auto start = Clock::now();
    device->Clear(background);
    device->Present();
    auto cleared = Clock::now();
    device->Clear(background);
    device->DrawTriangles(texture, vertices, indices, platform::BlendMode::Blend);
    device->Present();
    auto drawn = Clock::now();
    floor += cleared - start;
    frame += drawn - cleared;
  }
  double iterations = static_cast<double>(state.iterations());
  double floorMs = std::chrono::duration<double, std::milli>(floor).count() / iterations;
  double frameMs = std::chrono::duration<double, std::milli>(frame).count() / iterations;
  state.counters["frame_ms"] = frameMs;
  state.counters["clear_present_ms"] = floorMs;
  state.counters["ratio"] = floorMs > 0 ? frameMs / floorMs : 0.0;
  state.counters["share_of_60hz"] = frameMs / (1000.0 / 60.0);
}

BENCHMARK(SoftwareFrameOfSprites)
    ->ArgNames({"sprites", "display_size"})
    ->Args({50, 1})
    ->Args({200, 1})
    ->Args({500, 1})
    ->Args({200, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
