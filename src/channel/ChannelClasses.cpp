#include "channel/ChannelClasses.h"

#include <string>

#include "channel/ADAndroid.h"
#include "channel/CoreAndroid.h"
#include "channel/PayAndroid.h"
#include "channel/TjAndroid.h"
#include "platform/core/ClassRegistry.h"

namespace Qx {
namespace {

template <class Interface, class Implementation>
void RegisterOnce(const std::string& className) {
  if (!platform::ClassRegistry::IsRegistered<Interface>(className)) {
    platform::ClassRegistry::Register<Interface, Implementation>(className);
  }
}

}  // namespace

void ChannelClasses::Register() {
  RegisterOnce<IAD, ADAndroid>("Qx.ADAndroid");
  RegisterOnce<ICore, CoreAndroid>("Qx.CoreAndroid");
  RegisterOnce<IPay, PayAndroid>("Qx.PayAndroid");
  RegisterOnce<ITj, TjAndroid>("Qx.TjAndroid");
}

}  // namespace Qx
