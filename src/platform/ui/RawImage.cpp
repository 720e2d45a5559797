#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// More tiles than this along one side would only come from a runaway window.
constexpr int kMaxTilesPerSide = 64;

// The cuts of [from, from + length) at whole UV units.
std::vector<float> Cuts(float from, float length) {
  std::vector<float> cuts{from};
  float to = from + length;
  for (float c = std::floor(from) + 1.0f; c < to && static_cast<int>(cuts.size()) < kMaxTilesPerSide; c += 1.0f) {
    cuts.push_back(c);
  }
  cuts.push_back(to);
  return cuts;
}

}  // namespace

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)});
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect area = rt->rect();
  if (area.width <= 0 || area.height <= 0) return;
  bool repeats = texture && texture->wrapMode == TextureWrapMode::Repeat;
  bool inside = uvRect.xMin() >= 0 && uvRect.yMin() >= 0 && uvRect.xMax() <= 1 && uvRect.yMax() <= 1;
  if (!repeats || inside || uvRect.width <= 0 || uvRect.height <= 0) {
    mesh.AddQuad({{area.xMin(), area.yMin(), 0}, color, {uvRect.xMin(), uvRect.yMin()}},
                 {{area.xMin(), area.yMax(), 0}, color, {uvRect.xMin(), uvRect.yMax()}},
                 {{area.xMax(), area.yMax(), 0}, color, {uvRect.xMax(), uvRect.yMax()}},
                 {{area.xMax(), area.yMin(), 0}, color, {uvRect.xMax(), uvRect.yMin()}});
    return;
  }
  std::vector<float> us = Cuts(uvRect.x, uvRect.width);
  std::vector<float> vs = Cuts(uvRect.y, uvRect.height);
  auto x = [&](float u) { return area.x + (u - uvRect.x) / uvRect.width * area.width; };
  auto y = [&](float v) { return area.y + (v - uvRect.y) / uvRect.height * area.height; };
  for (size_t i = 0; i + 1 < us.size(); ++i) {
    float u0 = us[i] - std::floor(us[i]);
    float u1 = u0 + (us[i + 1] - us[i]);
    for (size_t j = 0; j + 1 < vs.size(); ++j) {
      float v0 = vs[j] - std::floor(vs[j]);
      float v1 = v0 + (vs[j + 1] - vs[j]);
      mesh.AddQuad({{x(us[i]), y(vs[j]), 0}, color, {u0, v0}}, {{x(us[i]), y(vs[j + 1]), 0}, color, {u0, v1}},
                   {{x(us[i + 1]), y(vs[j + 1]), 0}, color, {u1, v1}}, {{x(us[i + 1]), y(vs[j]), 0}, color, {u1, v0}});
    }
  }
}

}  // namespace platform
