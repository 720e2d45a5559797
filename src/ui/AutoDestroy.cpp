#include "ui/AutoDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void AutoDestroy::OnEnable() {
  if (timer != 0.0f) StartCoroutine(DestroyAfterTimer());
}

void AutoDestroy::DestroyOnFinishAE() { platform::Object::Destroy(gameObject()); }

platform::Coroutine AutoDestroy::DestroyAfterTimer() {
  float elapsed = 0.0f;
  while (elapsed < timer) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  platform::Object::Destroy(gameObject());
}
