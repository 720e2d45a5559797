#pragma once
// Tween shortcuts on a transform; the transform is their target, so Tweens::Kill(&transform)
// stops them and they die with it. Positions and scales are vectors; rotations are Euler
// angles in degrees (see RotateMode.h).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/RotateMode.h"
#include "platform/anim/Tweener.h"
#include "platform/core/Transform.h"

namespace platform {

Tweener DOMove(Transform& transform, const glm::vec3& to, float duration);
Tweener DOMoveX(Transform& transform, float to, float duration);
Tweener DOMoveY(Transform& transform, float to, float duration);
Tweener DOLocalMove(Transform& transform, const glm::vec3& to, float duration);
Tweener DOLocalMoveX(Transform& transform, float to, float duration);
Tweener DOLocalMoveY(Transform& transform, float to, float duration);
Tweener DOLocalMoveZ(Transform& transform, float to, float duration);

// The local scale.
Tweener DOScale(Transform& transform, const glm::vec3& to, float duration);
Tweener DOScale(Transform& transform, float to, float duration);

// The world rotation, or the local one.
Tweener DORotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                 RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                      RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(Transform& transform, const glm::quat& to, float duration);
Tweener DOLocalRotateQuaternion(Transform& transform, const glm::quat& to, float duration);
// Turns the object until its forward axis points at `towards` (a world position), as
// Transform::LookAt would at once.
Tweener DOLookAt(Transform& transform, const glm::vec3& towards, float duration,
                 const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// A punch: the value swings out towards value + punch and back, `vibrato` times, each swing
// smaller, and ends where it started (see Punch in Ease.h for vibrato and elasticity).
Tweener DOPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tweener DOPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
// `punch` is in Euler degrees, added about the object's own axes.
Tweener DOPunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);

// The running tweens of this transform.
int DOKill(Transform& transform, bool complete = false);
int DOComplete(Transform& transform);

}  // namespace platform
