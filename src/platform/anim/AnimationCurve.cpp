#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool EarlierKey(const Keyframe& left, const Keyframe& right) { return left.time < right.time; }

// The remainder of value / period in [0, period), for negative values too.
float PositiveRemainder(float value, float period) {
  float remainder = value - period * std::floor(value / period);
  return std::clamp(remainder, 0.0f, period);
}

// Cubic Hermite between two keys: the values at both ends, and the tangents scaled by the
// segment's duration so that they keep meaning value per unit of time.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  const float duration = to.time - from.time;
  const float s = (time - from.time) / duration;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * from.value + h10 * duration * from.outTangent + h01 * to.value + h11 * duration * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  m_keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto place = std::lower_bound(m_keys.begin(), m_keys.end(), key, EarlierKey);
  if (place != m_keys.end() && place->time == key.time) return -1;
  place = m_keys.insert(place, key);
  return static_cast<int>(place - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

float AnimationCurve::WrapTime(float time) const {
  const float start = m_keys.front().time;
  const float end = m_keys.back().time;
  const float span = end - start;
  if (time >= start && time <= end) return time;
  const WrapMode mode = time < start ? preWrapMode : postWrapMode;
  if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, end);
  if (mode == WrapMode::Loop) return start + PositiveRemainder(time - start, span);
  const float bounce = PositiveRemainder(time - start, 2 * span);
  return start + (bounce > span ? 2 * span - bounce : bounce);
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  const float t = WrapTime(time);
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  // The first key after t ends the segment; keys sharing a time make a jump at that time.
  auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{t}, EarlierKey);
  return Hermite(*(next - 1), *next, t);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

}  // namespace platform
