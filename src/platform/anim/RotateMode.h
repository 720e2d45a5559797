#pragma once
// How a rotation tween reaches the Euler angles it is given.

namespace platform {

enum class RotateMode {
  Fast,           // the shortest way to the given orientation (never more than 180 degrees)
  FastBeyond360,  // each Euler angle goes to the given value, whole turns included
  WorldAxisAdd,   // the angles are added to the current rotation about the world axes
  LocalAxisAdd,   // the angles are added to the current rotation about the object's own axes
};

}  // namespace platform
