#pragma once
// A clip of animation made by content: curves applied to properties of objects under the
// animating object (found by a relative path of names, "" for the object itself), and events at
// times that call the game's animation callbacks.
//
// An event either runs its own callback, given the animating object, or is sent by name, with
// its string parameter, to the behaviours of the animating object that registered that message
// (Behaviour::RegisterMessage), the way the game's "...AE" callbacks are reached.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace platform {

class GameObject;

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  Active,  // the object's own active flag: on while the curve is at 0.5 or more
  Custom,  // a setter of the clip's own (a colour channel or an alpha of the UI toolkit)
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
  std::function<void(GameObject&, float)> setter;  // for Custom
};

struct AnimationClipEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  std::function<void(GameObject&)> callback;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string clipName = {}, float clipLength = 0.0f, bool looping = false)
      : name(std::move(clipName)), length(clipLength), isLooping(looping) {}

  // set by content
  std::string name;
  float length = 0.0f;
  bool isLooping = false;

  AnimationClip& AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve);
  AnimationClip& AddCustomTrack(std::string path, std::function<void(GameObject&, float)> setter, AnimationCurve curve);
  AnimationClip& AddEvent(float time, std::string functionName, std::string stringParameter = {});
  AnimationClip& AddEvent(float time, std::function<void(GameObject&)> callback);

  const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
  // In time order (events at the same time keep the order they were added in).
  const std::vector<AnimationClipEvent>& events() const { return m_events; }

  // Sets every track's property to its curve's value at `time` (seconds of the clip), on the
  // objects the tracks' paths lead to from `root`. A path that leads nowhere is skipped.
  void SampleAnimation(GameObject& root, float time) const;

 private:
  void InsertEvent(AnimationClipEvent event);

  std::vector<AnimationTrack> m_tracks;
  std::vector<AnimationClipEvent> m_events;
};

}  // namespace platform
