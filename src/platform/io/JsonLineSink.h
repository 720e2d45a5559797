#pragma once
// Where the desktop's stand-ins for the phone SDKs write what they were asked: one JSON
// document per call.
#include <string>

#include "platform/core/Json.h"

namespace platform {

class JsonLineSink {
 public:
  virtual ~JsonLineSink() = default;
  // May be called from any thread.
  virtual void Write(const Json& line) = 0;

  // A float as the shortest decimal that reads back as the same float, so 0.1f is written
  // 0.1 and not 0.10000000149011612.
  static Json Number(float value);

  // The line of one SDK call: {"provider", "kind", "key", "value", "parameters"}.
  static Json SdkCall(const char* provider, const char* kind, const std::string& key, Json value,
                      Json parameters = Json::object());
};

}  // namespace platform
