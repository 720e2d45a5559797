#include "platform/core/BuildScope.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace platform {

BuildScope::BuildScope() { Engine::Get().world().BeginBuild(); }

BuildScope::~BuildScope() { Engine::Get().world().EndBuild(); }

}  // namespace platform
