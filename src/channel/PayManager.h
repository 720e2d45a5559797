#pragma once
// The publisher's store pages and its own exit dialog.
#include "channel/IPay.h"
#include "services/ComponentSingleton.h"

namespace Qx {

class PayManager : public Extend::ComponentSingleton<PayManager, IPay> {
 public:
  // Whether the SDK has an exit dialog of its own.
  bool IsSupportExit() { return mInterface && mInterface->IsSupportExit(); }
  void OpenExitGame() {
    if (mInterface) mInterface->OpenExitGame();
  }
  void OpenMoreGame() {
    if (mInterface) mInterface->OpenMoreGame();
  }
};

}  // namespace Qx
