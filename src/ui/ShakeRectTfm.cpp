#include "ui/ShakeRectTfm.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void ShakeRectTfm::Awake() {
  if (!rect) return;
  startLocalPos = rect->anchoredPosition();
  newPos = startLocalPos;
}

void ShakeRectTfm::OnEnable() {
  if (rect) rect->SetAnchoredPosition(startLocalPos);
  t = 0.0f;
}

void ShakeRectTfm::Shake() {
  if (!gameObject().activeInHierarchy() || !rect) return;
  // The running sequence picks the restart up: one shake, from its beginning.
  if (t != 0.0f) {
    t = 0.0f;
    return;
  }
  StartCoroutine(ShakeSequence());
}

platform::Coroutine ShakeRectTfm::ShakeSequence() {
  while (rect && t < 1.0f) {
    t += platform::Time::deltaTime() * speed;
    newPos.x = startLocalPos.x + shakeXCurve.Evaluate(t) * force;
    rect->SetAnchoredPosition(newPos);
    co_await platform::NextFrame{};
  }
  t = 0.0f;
}
