#pragma once
// Makes the platform implementations of the publisher's managers creatable by class name
// ("Qx.ADAndroid", "Qx.CoreAndroid", "Qx.PayAndroid", "Qx.TjAndroid"). The content calls
// Register once the engine runs; calling it again changes nothing.
namespace Qx {

class ChannelClasses {
 public:
  static void Register();
};

}  // namespace Qx
