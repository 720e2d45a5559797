#include "platform/anim/Gradient.h"

#include <algorithm>

namespace platform {
namespace {

// The blend of the two keys around `time` (each key answering its value by `get`).
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value none, Get get) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * t;
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color from, Color to) {
  return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
  m_colorKeys = std::move(colorKeys);
  m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color rgb = Sample(m_colorKeys, time, Color::White(), [](const GradientColorKey& k) { return k.color; });
  float alpha = Sample(m_alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace platform
