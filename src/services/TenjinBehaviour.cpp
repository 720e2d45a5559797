#include "services/TenjinBehaviour.h"

#include "platform/device/AttributionSdk.h"
#include "services/TenjinProvider.h"

namespace Brannock::Services::ExternalServices::Analytics {

void TenjinBehaviour::OnApplicationPause(bool paused) {
  if (paused) return;
  if (platform::AttributionSdk* sdk = TenjinProvider::Instance()) sdk->Connect();
}

}  // namespace Brannock::Services::ExternalServices::Analytics
