#pragma once
// The publisher's store pages and exit dialog, as the platform implements them.

namespace Qx {

class IPay {
 public:
  virtual ~IPay() = default;
  virtual void init() = 0;
  virtual bool IsSupportExit() = 0;
  virtual void OpenExitGame() = 0;
  virtual void OpenMoreGame() = 0;
};

}  // namespace Qx
