#include "platform/ui/GraphicTweens.h"

#include "platform/anim/Tweens.h"

namespace platform {

Tweener DOFade(Graphic& graphic, float alpha, float duration) {
  Graphic* target = &graphic;
  return Tweens::To<float>(
      target, [target] { return target->color.a; }, [target](const float& a) { target->color.a = a; }, alpha, duration);
}

Tweener DOColor(Graphic& graphic, Color to, float duration) {
  Graphic* target = &graphic;
  return Tweens::To<Color>(
      target, [target] { return target->color; }, [target](const Color& c) { target->color = c; }, to, duration);
}

int DOKill(Graphic& graphic, bool complete) { return Tweens::Kill(&graphic, complete); }

}  // namespace platform
