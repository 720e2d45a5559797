#include "platform/setup/Devices.h"

#include "platform/core/StaticState.h"

namespace platform {
namespace {

// Tearing the engine down forgets the set like any other class-wide state.
Static<DeviceServices*> s_services{nullptr};

}  // namespace

DeviceServices* Devices::Get() { return s_services.get(); }

void Devices::Set(DeviceServices* services) { s_services = services; }

void Devices::Reset() { s_services = nullptr; }

}  // namespace platform
