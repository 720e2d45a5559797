#include "platform/render/LiquidFillShader.h"

#include <algorithm>
#include <array>

#include "platform/render/Material.h"

namespace platform {
namespace {

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, Color::LerpUnclamped(a.color, b.color, t),
          a.uv + (b.uv - a.uv) * t};
}

// One triangle clipped to y <= level, as a fan of up to four corners.
int ClipTriangle(const std::array<MeshVertex, 3>& corners, float level, std::array<MeshVertex, 4>& out) {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const MeshVertex& a = corners[static_cast<size_t>(i)];
    const MeshVertex& b = corners[static_cast<size_t>((i + 1) % 3)];
    bool aIn = a.position.y <= level;
    bool bIn = b.position.y <= level;
    if (aIn) out[static_cast<size_t>(count++)] = a;
    if (aIn != bIn)
      out[static_cast<size_t>(count++)] = Between(a, b, (level - a.position.y) / (b.position.y - a.position.y));
  }
  return count;
}

}  // namespace

void LiquidFillShader::InitProperties(Material& material) const {
  if (!material.HasProperty("_LiquidHeight")) material.SetFloat("_LiquidHeight", 1.0f);
}

void LiquidFillShader::CutBelow(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, float height,
                                std::vector<MeshVertex>& outVertices, std::vector<uint32_t>& outIndices) {
  outVertices.clear();
  outIndices.clear();
  if (vertices.empty() || height <= 0.0f) return;
  auto [low, high] =
      std::minmax_element(vertices.begin(), vertices.end(),
                          [](const MeshVertex& a, const MeshVertex& b) { return a.position.y < b.position.y; });
  float level = low->position.y + (high->position.y - low->position.y) * std::min(height, 1.0f);
  size_t corners = indices.empty() ? vertices.size() : indices.size();
  auto index = [&](size_t i) -> size_t { return indices.empty() ? i : indices[i]; };
  std::array<MeshVertex, 4> clipped;
  for (size_t i = 0; i + 2 < corners; i += 3) {
    size_t a = index(i), b = index(i + 1), c = index(i + 2);
    if (std::max({a, b, c}) >= vertices.size()) continue;  // a stray index draws nothing
    int count = ClipTriangle({vertices[a], vertices[b], vertices[c]}, level, clipped);
    if (count < 3) continue;
    auto first = static_cast<uint32_t>(outVertices.size());
    outVertices.insert(outVertices.end(), clipped.begin(), clipped.begin() + count);
    for (int k = 1; k + 1 < count; ++k) {
      outIndices.insert(outIndices.end(),
                        {first, first + static_cast<uint32_t>(k), first + static_cast<uint32_t>(k + 1)});
    }
  }
}

void LiquidFillShader::Draw(RenderContext& context, const Material& material, Texture* texture,
                            std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                            const glm::mat4& model) const {
  thread_local std::vector<MeshVertex> cutVertices;
  thread_local std::vector<uint32_t> cutIndices;
  CutBelow(vertices, indices, material.GetFloat("_LiquidHeight"), cutVertices, cutIndices);
  if (cutIndices.empty()) return;
  DrawTinted(context, material, texture, cutVertices, cutIndices, model);
}

}  // namespace platform
