#include "channel/PublisherMessagePump.h"

#include "platform/core/Engine.h"
#include "platform/host/PublisherHost.h"
#include "platform/setup/DeviceServices.h"

namespace Qx {

void PublisherMessagePump::PollEvents(platform::Engine& engine) {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (!devices || !devices->publisher) return;
  devices->publisher->DrainMessages([&engine](const platform::HostMessage& message) {
    engine.SendMessage(message.objectName, message.method, message.argument);
  });
}

}  // namespace Qx
