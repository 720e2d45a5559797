#pragma once
// The core queries through the host activity's SDK methods.
#include "channel/ICore.h"

namespace Qx {

class CoreAndroid : public ICore {
 public:
  void init() override {}  // the host activity starts its SDK itself
  std::string GetChannel() override;
  std::string GetPrjid() override;
  void OpenPrivacyPolicy() override;
};

}  // namespace Qx
