#pragma once
// What every plain publisher singleton offers: a hook run once it has been made, and a way
// to let the instance go.

namespace Qx::Extend {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Dispose() = 0;
  virtual void OnSingletonInit() = 0;
};

}  // namespace Qx::Extend
