#pragma once
// Statistics events through the host activity's SDK method.
#include "channel/ITj.h"

namespace Qx {

class TjAndroid : public ITj {
 public:
  void init() override {}  // the host activity starts its SDK itself
  void TJCustomEvent(const std::string& eventId) override;
  void TJCustomEvent(const std::string& eventId, const std::string& label) override;
};

}  // namespace Qx
