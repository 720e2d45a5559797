#pragma once
// Store pages and the exit dialog through the host activity's SDK methods.
#include "channel/IPay.h"

namespace Qx {

class PayAndroid : public IPay {
 public:
  void init() override {}  // the host activity starts its SDK itself
  bool IsSupportExit() override;
  void OpenExitGame() override;
  void OpenMoreGame() override;
};

}  // namespace Qx
