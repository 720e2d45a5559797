#pragma once
// What changes over each particle's life: a colour multiplying its start colour, and a
// factor on its start size, both over 0..1 of its life. Off unless content turns them on.
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"

namespace platform {

struct ColorOverLifetimeModule {
  bool enabled = false;
  MinMaxGradient color = Color::White();
};

struct SizeOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve size = 1.0f;
};

}  // namespace platform
