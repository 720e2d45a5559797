#pragma once
// Delivers the messages of the publisher's host (ad results) to the game's objects at the
// start of each frame, on the main thread: each goes to the behaviours of the object it names.
#include "platform/core/EngineSystem.h"

namespace Qx {

class PublisherMessagePump : public platform::EngineSystem {
 public:
  void PollEvents(platform::Engine& engine) override;
};

}  // namespace Qx
