#include "platform/anim/TransformTweens.h"

#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"

namespace platform {

namespace {

using Vec3 = glm::vec3;

Tweener Vector(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(const Vec3&), const Vec3& to,
               float duration) {
  Transform* p = &t;
  return Tweens::To<Vec3>(
      p, [p, get] { return (p->*get)(); }, [p, set](const Vec3& v) { (p->*set)(v); }, to, duration);
}

// One axis only, so tweens of the other axes can run beside it.
Tweener Axis(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(const Vec3&), int axis, float to,
             float duration) {
  Transform* p = &t;
  return Tweens::To<float>(
      p, [p, get, axis] { return (p->*get)()[axis]; },
      [p, get, set, axis](const float& v) {
        Vec3 value = (p->*get)();
        value[axis] = v;
        (p->*set)(value);
      },
      to, duration);
}

glm::quat ReadRotation(const Transform* t, bool local) { return local ? t->localRotation() : t->rotation(); }

void WriteRotation(Transform* t, bool local, const glm::quat& q) {
  if (local) {
    t->SetLocalRotation(q);
  } else {
    t->SetRotation(q);
  }
}

Tweener Quaternion(Transform& t, bool local, const glm::quat& to, float duration,
                   TweenerCore<glm::quat>::StartupHook hook = nullptr) {
  Transform* p = &t;
  return Tweens::Make<glm::quat>(
      p, [p, local] { return ReadRotation(p, local); }, [p, local](const glm::quat& q) { WriteRotation(p, local, q); },
      to, duration, std::move(hook));
}

// Euler angles added to the rotation found at the start: about the object's own axes
// (base * added) or about the world axes (added * base, on the world rotation).
Tweener AddedRotation(Transform& t, RotateMode mode, const Vec3& degrees, float duration) {
  Transform* p = &t;
  const bool local = mode == RotateMode::LocalAxisAdd;
  struct Turn {
    glm::quat base{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 added{0.0f};
  };
  auto turn = std::make_shared<Turn>();
  Tweener tween = Tweens::Make<Vec3>(
      p, [turn] { return turn->added; },
      [p, local, turn](const Vec3& v) {
        turn->added = v;
        const glm::quat q = Transform::EulerToQuat(v);
        WriteRotation(p, local, local ? turn->base * q : q * turn->base);
      },
      degrees, duration, [p, local, turn](TweenerCore<Vec3>&) { turn->base = ReadRotation(p, local); });
  static_cast<TweenerBase&>(*tween.core()).relative = true;
  return tween;
}

Tweener Rotate(Transform& t, bool local, const Vec3& degrees, float duration, RotateMode mode) {
  switch (mode) {
    case RotateMode::Fast:
      return Quaternion(t, local, Transform::EulerToQuat(degrees), duration);
    case RotateMode::FastBeyond360:
      return local ? Vector(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration)
                   : Vector(t, &Transform::eulerAngles, &Transform::SetEulerAngles, degrees, duration);
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      return AddedRotation(t, mode, degrees, duration);
  }
  return {};
}

Tweener Punched(Tweener tween, int vibrato, float elasticity) {
  auto& leaf = static_cast<TweenerBase&>(*tween.core());
  leaf.relative = true;
  leaf.SetShape([vibrato, elasticity](float t) { return Punch(t, vibrato, elasticity); });
  return tween;
}

}  // namespace

Tweener DOMove(Transform& t, const Vec3& to, float d) {
  return Vector(t, &Transform::position, &Transform::SetPosition, to, d);
}
Tweener DOMoveX(Transform& t, float to, float d) {
  return Axis(t, &Transform::position, &Transform::SetPosition, 0, to, d);
}
Tweener DOMoveY(Transform& t, float to, float d) {
  return Axis(t, &Transform::position, &Transform::SetPosition, 1, to, d);
}

Tweener DOLocalMove(Transform& t, const Vec3& to, float d) {
  return Vector(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tweener DOLocalMoveX(Transform& t, float to, float d) {
  return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, to, d);
}
Tweener DOLocalMoveY(Transform& t, float to, float d) {
  return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, to, d);
}
Tweener DOLocalMoveZ(Transform& t, float to, float d) {
  return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, to, d);
}

Tweener DOScale(Transform& t, const Vec3& to, float d) {
  return Vector(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
Tweener DOScale(Transform& t, float to, float d) { return DOScale(t, Vec3(to), d); }

Tweener DORotate(Transform& t, const Vec3& degrees, float d, RotateMode mode) {
  return Rotate(t, false, degrees, d, mode);
}
Tweener DOLocalRotate(Transform& t, const Vec3& degrees, float d, RotateMode mode) {
  return Rotate(t, true, degrees, d, mode);
}
Tweener DORotateQuaternion(Transform& t, const glm::quat& to, float d) { return Quaternion(t, false, to, d); }
Tweener DOLocalRotateQuaternion(Transform& t, const glm::quat& to, float d) { return Quaternion(t, true, to, d); }

Tweener DOLookAt(Transform& t, const Vec3& towards, float d, const Vec3& up) {
  Transform* p = &t;
  // The end is where LookAt would turn the object when the tween starts.
  return Quaternion(t, false, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), d, [p, towards, up](TweenerCore<glm::quat>& core) {
    const glm::quat before = p->rotation();
    p->LookAt(towards, up);
    core.endValue = p->rotation();
    p->SetRotation(before);
  });
}

Tweener DOPunchPosition(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
  return Punched(Vector(t, &Transform::localPosition, &Transform::SetLocalPosition, punch, d), vibrato, elasticity);
}
Tweener DOPunchScale(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
  return Punched(Vector(t, &Transform::localScale, &Transform::SetLocalScale, punch, d), vibrato, elasticity);
}
Tweener DOPunchRotation(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
  return Punched(AddedRotation(t, RotateMode::LocalAxisAdd, punch, d), vibrato, elasticity);
}

int DOKill(Transform& t, bool complete) { return Tweens::Kill(&t, complete); }
int DOComplete(Transform& t) { return Tweens::Complete(&t); }

}  // namespace platform
