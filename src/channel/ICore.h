#pragma once
// The publisher's core queries, as the platform implements them.
#include <string>

namespace Qx {

class ICore {
 public:
  virtual ~ICore() = default;
  virtual void init() = 0;
  virtual std::string GetChannel() = 0;
  virtual std::string GetPrjid() = 0;
  virtual void OpenPrivacyPolicy() = 0;
};

}  // namespace Qx
