#pragma once
// A background that scrolls for ever: the raw image's texture window slides at a constant
// speed in real time, so it keeps moving while the game clock is stopped.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RawImage.h"

class RawImgScroll : public platform::Behaviour {
 public:
  // set by content (the raw image on this object when none is given)
  platform::Ref<platform::RawImage> _img;
  float scroolSpeedX = 2.0f;  // texture widths per second
  float scroolSpeedY = 2.0f;

  void Awake() override;
  void Update() override;
};
