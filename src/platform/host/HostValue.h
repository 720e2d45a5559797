#pragma once
// What crosses the bridge to the phone's host activity: call arguments, answers, and the
// messages the host sends back to a named object of the game.
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An answer: none (a method without a result), a bool, an int or a text.
using HostValue = std::variant<std::monostate, bool, int, std::string>;
using HostArg = std::variant<std::string, int, float, bool>;
using HostArgs = std::vector<HostArg>;

struct HostMessage {
  std::string objectName;  // "ADManager"
  std::string method;      // "VideoCallBack"
  std::string argument;    // "double_vora#true"
};

}  // namespace platform
