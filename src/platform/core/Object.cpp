#include "platform/core/Object.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace platform {

void Object::Destroy(Object* object) {
  if (Engine* engine = Engine::TryGet()) engine->world().Destroy(object);
}

void Object::DontDestroyOnLoad(GameObject& object) { Engine::Get().world().DontDestroyOnLoad(object); }

}  // namespace platform
