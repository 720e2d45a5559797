#pragma once
// The publisher's statistics events, as the platform implements them.
#include <string>

namespace Qx {

class ITj {
 public:
  virtual ~ITj() = default;
  virtual void init() = 0;
  virtual void TJCustomEvent(const std::string& eventId) = 0;
  virtual void TJCustomEvent(const std::string& eventId, const std::string& label) = 0;
};

}  // namespace Qx
