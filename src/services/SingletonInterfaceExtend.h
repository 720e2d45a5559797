#pragma once
// Makes the platform implementation behind a publisher manager: the class registered as
// "Qx." + tag + "Android" for the interface V ("Qx.ADAndroid" behind ADManager). Left empty,
// with the registry's log line, when no such class is registered.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

namespace Qx::Extend {

class SingletonInterfaceExtend {
 public:
  template <class V>
  static void AssemblyCreate(const platform::Behaviour& /*single*/, const std::string& tag,
                             std::shared_ptr<V>& mInterface) {
    mInterface = platform::ClassRegistry::Create<V>("Qx." + tag + "Android");
  }
};

}  // namespace Qx::Extend
