#pragma once
// A plain (not scene) publisher singleton, made on first use by SingletonCreator and kept
// until Dispose() lets it go; the next use then makes a fresh one. Instance() may be called
// from any thread: creation happens under the class's lock.
//
//   std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Instance();
//
// The answer is shared so that an instance disposed of while a caller still holds it stays
// valid for that caller.
#include <memory>
#include <mutex>

#include "platform/core/StaticState.h"
#include "services/ISingleton.h"
#include "services/SingletonCreator.h"

namespace Qx::Extend {

template <class T>
class Singleton : public ISingleton {
 public:
  static std::shared_ptr<T> Instance() {
    std::lock_guard lock(mLock);
    if (!*mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
  }

  void Dispose() override {
    std::lock_guard lock(mLock);
    mInstance = std::shared_ptr<T>();
  }

  void OnSingletonInit() override {}

 protected:
  Singleton() = default;

 private:
  static inline platform::Static<std::shared_ptr<T>> mInstance{};
  // Re-entrant, so that code run under it may still call Dispose; it holds no state to reset.
  static inline std::recursive_mutex mLock;
};

}  // namespace Qx::Extend
