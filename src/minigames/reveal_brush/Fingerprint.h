#pragma once
// One hidden trace of the reveal brush minigame: the picture that fades in while the brush
// dusts it, and how long it has been dusted so far (kept when the finger lifts, so brushing
// goes on where it left off).
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

struct Fingerprint {
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  bool found = false;
  float elapsedTime = 0.0f;  // seconds the brush has spent within range, summed over frames
};
