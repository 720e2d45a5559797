#pragma once
// What the game agrees to hand to a browser: an http:// or https:// address with a host,
// made of visible ASCII characters only, so an address from the settings cannot smuggle in
// a file, a command or a second argument.
#include <string>

namespace platform {

class WebAddress {
 public:
  static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
