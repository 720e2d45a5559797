#include "ui/Lifetime.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace {
// Owned by no behaviour: it runs on when the object is deactivated.
platform::Coroutine DestroyLater(platform::Ref<platform::GameObject> target, float seconds) {
  co_await platform::WaitForSeconds{seconds};
  if (target) platform::Object::Destroy(target.get());
}
}  // namespace

void Lifetime::Start() { platform::Engine::Get().coroutines().Start(nullptr, DestroyLater(&gameObject(), lifetime)); }
