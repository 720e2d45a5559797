#include "ui/ScaleBounce.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void ScaleBounce::Bounce() {
  if (!gameObject().activeInHierarchy()) return;
  newScale = glm::vec3(1.0f);
  StopAllCoroutines();
  StartCoroutine(BounceSequence());
}

platform::Coroutine ScaleBounce::BounceSequence() {
  float p = 0.0f;
  while (p < 1.0f) {
    if (onlyY) {
      newScale.y = curve.Evaluate(p) * force + 1.0f;
    } else {
      newScale = glm::vec3(1.0f) + glm::vec3(1.0f) * curve.Evaluate(p) * force;
    }
    transform().SetLocalScale(newScale);
    co_await platform::NextFrame{};
    p += platform::Time::deltaTime() * speed;
  }
  transform().SetLocalScale(glm::vec3(1.0f));
}
