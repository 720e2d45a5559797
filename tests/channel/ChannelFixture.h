#pragma once
// A running world with the scripted publisher host, the bridge's classes registered and the
// host's messages delivered each frame.
#include <gtest/gtest.h>

#include <memory>

#include "channel/ChannelClasses.h"
#include "channel/PublisherMessagePump.h"
#include "platform/core/Engine.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/setup/DeviceServices.h"
#include "support/TestWorld.h"

namespace channeltest {

class ChannelFixture : public ::testing::Test {
 protected:
  explicit ChannelFixture(platform::PublisherSettings settings = {})
      : devices(platform::DeviceServices::Scripted(settings)) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    Qx::ChannelClasses::Register();
    world.engine().AddSystem(std::make_shared<Qx::PublisherMessagePump>());
  }
  ~ChannelFixture() override { platform::Engine::Provide<platform::DeviceServices>(nullptr); }

  platform::ScriptedPublisherHost& host() { return static_cast<platform::ScriptedPublisherHost&>(*devices.publisher); }
  const platform::ScriptedPublisherHost::Call& LastCall() { return host().Calls().back(); }

  platform::DeviceServices devices;
  support::TestWorld world;
};

}  // namespace channeltest
