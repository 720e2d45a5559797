#include "platform/render/AreaMaskShader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

// How far the soft edge reaches per unit of attenuation, in hole sizes.
constexpr float kEdgePerAttenuation = 0.5f;

int MatrixId() {
  static const int id = Shader::PropertyToID("internalWorldToMaskMatrix");
  return id;
}
int AttenId() {
  static const int id = Shader::PropertyToID("internalClipAtten");
  return id;
}
int MaskTexId() {
  static const int id = Shader::PropertyToID("_MaskTex");
  return id;
}
int OffsetId() {
  static const int id = Shader::PropertyToID("_Offset");
  return id;
}

// Object space (the plane z = 0) to target pixels, as an affine map, and back.
struct PlaneToPixels {
  glm::vec2 origin{0.0f};
  glm::mat2 axes{1.0f};
  bool operator==(const PlaneToPixels&) const = default;
};

struct OverlayKey {
  glm::mat4 hole{1.0f};
  glm::vec4 atten{0.0f};
  const Texture* mask = nullptr;
  glm::vec4 offset{0.0f};
  PixelRect box;
  PlaneToPixels placement;
  bool operator==(const OverlayKey&) const = default;
};

struct OverlayState : Shader::State {
  OverlayKey key;
  std::shared_ptr<Texture2D> picture;
};

PlaneToPixels Placement(const RenderContext& context, const glm::mat4& model) {
  auto at = [&](float x, float y) { return context.ToTargetPixels(glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f))); };
  glm::vec2 origin = at(0, 0);
  return {origin, glm::mat2(at(1, 0) - origin, at(0, 1) - origin)};
}

// The whole target pixels the overlay's corners span, within the target's frame.
PixelRect PixelBox(const RenderContext& context, std::span<const MeshVertex> vertices, const glm::mat4& model) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : vertices) {
    glm::vec2 p = context.ToTargetPixels(glm::vec3(model * glm::vec4(v.position, 1.0f)));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const PixelRect& frame = context.frame();
  int x0 = std::max(frame.x, static_cast<int>(std::floor(lo.x)));
  int y0 = std::max(frame.y, static_cast<int>(std::floor(lo.y)));
  int x1 = std::min(frame.right(), static_cast<int>(std::ceil(hi.x)));
  int y1 = std::min(frame.bottom(), static_cast<int>(std::ceil(hi.y)));
  int w = std::min(x1 - x0, PixelBuffer::kMaxSide);
  int h = std::min(y1 - y0, PixelBuffer::kMaxSide);
  return {x0, y0, std::max(0, w), std::max(0, h)};
}

// The overlay's transparency, one texel per target pixel of `key.box`.
void Paint(const OverlayKey& key, const Texture2D* mask, PixelBuffer& out) {
  glm::mat2 toPlane = glm::inverse(key.placement.axes);
  auto holeAt = [&](glm::vec2 pixel) {
    glm::vec2 plane = toPlane * (pixel - key.placement.origin);
    return glm::vec2(key.hole * glm::vec4(plane, 0.0f, 1.0f));
  };
  glm::vec2 first(static_cast<float>(key.box.x) + 0.5f, static_cast<float>(key.box.y) + 0.5f);
  glm::vec2 start = holeAt(first);
  glm::vec2 stepX = holeAt(first + glm::vec2(1, 0)) - start;
  glm::vec2 stepY = holeAt(first + glm::vec2(0, 1)) - start;
  for (int y = 0; y < key.box.h; ++y) {
    glm::vec2 q = start + stepY * static_cast<float>(y);
    uint8_t* row = out.data() + static_cast<size_t>(y) * out.pitch();
    for (int x = 0; x < key.box.w; ++x, q += stepX, row += 4) {
      float clear = AreaMaskShader::HoleClearance(q, key.atten.x, mask, key.offset);
      row[0] = row[1] = row[2] = 255;
      row[3] = static_cast<uint8_t>(std::lround((1.0f - clear) * 255.0f));
    }
  }
}

}  // namespace

void AreaMaskShader::InitProperties(Material& material) const {
  if (!material.HasProperty(MatrixId())) material.SetMatrix(MatrixId(), glm::mat4(1.0f));
  if (!material.HasProperty(AttenId())) material.SetVector(AttenId(), glm::vec4(0.0f));
  if (!material.HasProperty(MaskTexId())) material.SetTexture(MaskTexId(), nullptr);
  if (!material.HasProperty(OffsetId())) material.SetVector(OffsetId(), {1, 1, 0, 0});
}

float AreaMaskShader::HoleClearance(glm::vec2 q, float attenuation, const Texture2D* maskTexture, glm::vec4 offset) {
  if (maskTexture) {
    if (q.x < 0.0f || q.y < 0.0f || q.x > 1.0f || q.y > 1.0f) return 0.0f;
    glm::vec2 uv = q * glm::vec2(offset.x, offset.y) + glm::vec2(offset.z, offset.w);
    return std::clamp(maskTexture->GetPixelBilinear(uv.x, uv.y).a, 0.0f, 1.0f);
  }
  glm::vec2 outside(std::max({0.0f, -q.x, q.x - 1.0f}), std::max({0.0f, -q.y, q.y - 1.0f}));
  float distance = glm::length(outside);
  float edge = std::max(0.0f, attenuation) * kEdgePerAttenuation;
  if (edge <= 0.0f) return distance <= 0.0f ? 1.0f : 0.0f;
  float t = std::clamp(distance / edge, 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

void AreaMaskShader::Draw(RenderContext& context, const Material& material, Texture*,
                          std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                          const glm::mat4& model) const {
  if (vertices.empty()) return;
  glm::vec4 atten = material.GetVector(AttenId());
  if (atten.y == 0.0f) {
    DrawTinted(context, material, nullptr, vertices, indices, model);
    return;
  }
  std::shared_ptr<Texture> maskTexture = material.GetTexture(MaskTexId());
  auto* mask = dynamic_cast<const Texture2D*>(maskTexture.get());
  OverlayKey key{
      material.GetMatrix(MatrixId()), atten, mask, material.GetVector(OffsetId()), PixelBox(context, vertices, model),
      Placement(context, model)};
  if (key.box.empty() || glm::determinant(key.placement.axes) == 0.0f) return;

  auto* state = dynamic_cast<OverlayState*>(material.shaderState());
  if (!state) {
    auto made = std::make_unique<OverlayState>();
    state = made.get();
    material.SetShaderState(std::move(made));
  }
  if (!state->picture || !(state->key == key)) {
    state->key = key;
    if (!state->picture || state->picture->width() != key.box.w || state->picture->height() != key.box.h) {
      state->picture = std::make_shared<Texture2D>(key.box.w, key.box.h);
    }
    Paint(key, mask, state->picture->pixels());
    state->picture->Apply();
  }

  thread_local std::vector<MeshVertex> overlay;
  overlay.assign(vertices.begin(), vertices.end());
  Color tint = material.color();
  glm::vec2 boxOrigin(static_cast<float>(key.box.x), static_cast<float>(key.box.y));
  glm::vec2 boxSize(static_cast<float>(key.box.w), static_cast<float>(key.box.h));
  for (MeshVertex& v : overlay) {
    glm::vec2 p = (context.ToTargetPixels(glm::vec3(model * glm::vec4(v.position, 1.0f))) - boxOrigin) / boxSize;
    v.color = v.color * tint;
    v.uv = {p.x, 1.0f - p.y};
  }
  context.DrawTriangles(state->picture.get(), overlay, indices, model, material.blend);
}

}  // namespace platform
