#include "ui/RawImgScroll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void RawImgScroll::Awake() {
  if (!_img) _img = GetComponent<platform::RawImage>();
}

void RawImgScroll::Update() {
  if (!_img) return;
  const float now = platform::Time::unscaledTime();
  platform::Rect& uv = _img->uvRect;
  uv = platform::Rect(now * scroolSpeedX, now * scroolSpeedY, uv.width, uv.height);
}
