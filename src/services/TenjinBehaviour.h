#pragma once
// Reconnects the attribution service whenever the game comes back from pause.
#include "platform/core/Behaviour.h"

namespace Brannock::Services::ExternalServices::Analytics {

class TenjinBehaviour : public platform::Behaviour {
 public:
  void OnApplicationPause(bool paused) override;
};

}  // namespace Brannock::Services::ExternalServices::Analytics
