#pragma once
// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation between keys.
// Outside its keys the curve repeats as its wrap modes say: held (clamp), started over (loop)
// or played back and forth (ping-pong).
#include <initializer_list>
#include <vector>

namespace platform {

enum class WrapMode { Clamp, Loop, PingPong };

// Tangents are slopes (value per unit of time) arriving at and leaving the key. An infinite
// outgoing tangent (or incoming one on the next key) holds the value until the next key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept in time order.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // set by content
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  const std::vector<Keyframe>& keys() const { return m_keys; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(m_keys.size()); }

  // Inserts the key in time order and answers its index, or -1 when a key already sits at
  // that time. The two-number form adds a flat key (zero tangents).
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value);

  // The curve's value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  // A straight line through both points.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Starts and ends with zero slope, so the value eases out of the start and into the end.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> m_keys;
};

}  // namespace platform
