#include "platform/setup/EngineSetup.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/WindowSystem.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void EngineSetup::InstallStandardSystems(Engine& engine, const Backends& backends) {
  // The window's events first, so the input system sees them in the same frame.
  if (backends.window) engine.AddSystem(std::make_shared<WindowSystem>(*backends.window));
  engine.AddSystem(std::make_shared<InputSystem>());
  engine.AddSystem(std::make_shared<Physics2DWorld>());
  if (backends.render) RenderSystem::Install(engine, *backends.render, backends.text, backends.images);
}

}  // namespace platform
