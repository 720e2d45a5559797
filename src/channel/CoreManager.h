#pragma once
// The publisher's core queries: the store the game was distributed through, the project id,
// and the privacy policy page.
#include <string>

#include "channel/ICore.h"
#include "services/ComponentSingleton.h"

namespace Qx {

class CoreManager : public Extend::ComponentSingleton<CoreManager, ICore> {
 public:
  // "common", "sucai", "vivo", "oppo", ... ; empty when the SDK cannot say.
  std::string GetChannel() { return mInterface ? mInterface->GetChannel() : std::string(); }
  std::string GetPrjid() { return mInterface ? mInterface->GetPrjid() : std::string(); }
  void OpenPrivacyPolicy() {
    if (mInterface) mInterface->OpenPrivacyPolicy();
  }
};

}  // namespace Qx
