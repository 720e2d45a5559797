#pragma once
// Tween shortcuts on a UI graphic's colour; the graphic is their target, so
// Tweens::Kill(&graphic) (or DOKill) stops them and they die with it.
#include "platform/anim/Tweener.h"
#include "platform/core/Color.h"
#include "platform/ui/Graphic.h"

namespace platform {

// The colour's alpha alone.
Tweener DOFade(Graphic& graphic, float alpha, float duration);
// The whole colour, alpha included.
Tweener DOColor(Graphic& graphic, Color to, float duration);

// The running tweens of this graphic.
int DOKill(Graphic& graphic, bool complete = false);

}  // namespace platform
