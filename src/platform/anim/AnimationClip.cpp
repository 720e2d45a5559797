#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* found = root.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

void SetComponent(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(const glm::vec3&), int axis,
                  float value) {
  glm::vec3 v = (t.*get)();
  v[axis] = value;
  (t.*set)(v);
}

void Apply(GameObject& object, const AnimationTrack& track, float value) {
  Transform& t = object.transform();
  switch (track.property) {
    case AnimatedProperty::LocalPositionX:
      return SetComponent(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, value);
    case AnimatedProperty::LocalPositionY:
      return SetComponent(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, value);
    case AnimatedProperty::LocalPositionZ:
      return SetComponent(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, value);
    case AnimatedProperty::LocalScaleX:
      return SetComponent(t, &Transform::localScale, &Transform::SetLocalScale, 0, value);
    case AnimatedProperty::LocalScaleY:
      return SetComponent(t, &Transform::localScale, &Transform::SetLocalScale, 1, value);
    case AnimatedProperty::LocalScaleZ:
      return SetComponent(t, &Transform::localScale, &Transform::SetLocalScale, 2, value);
    case AnimatedProperty::LocalEulerX:
      return SetComponent(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 0, value);
    case AnimatedProperty::LocalEulerY:
      return SetComponent(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 1, value);
    case AnimatedProperty::LocalEulerZ:
      return SetComponent(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 2, value);
    case AnimatedProperty::Active:
      return object.SetActive(value >= 0.5f);
    case AnimatedProperty::Custom:
      if (track.setter) track.setter(object, value);
      return;
  }
}

}  // namespace

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
  m_tracks.push_back({std::move(path), property, std::move(curve), nullptr});
  return *this;
}

AnimationClip& AnimationClip::AddCustomTrack(std::string path, std::function<void(GameObject&, float)> setter,
                                             AnimationCurve curve) {
  m_tracks.push_back({std::move(path), AnimatedProperty::Custom, std::move(curve), std::move(setter)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
  InsertEvent({time, std::move(functionName), std::move(stringParameter), nullptr});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(GameObject&)> callback) {
  InsertEvent({time, {}, {}, std::move(callback)});
  return *this;
}

void AnimationClip::InsertEvent(AnimationClipEvent event) {
  event.time = std::max(0.0f, event.time);
  auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                             [](float time, const AnimationClipEvent& other) { return time < other.time; });
  m_events.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  auto life = root.Life();
  for (const AnimationTrack& track : m_tracks) {
    if (!life->alive) return;
    if (GameObject* object = Resolve(root, track.path)) Apply(*object, track, track.curve.Evaluate(time));
  }
}

}  // namespace platform
