#pragma once
// The call bridge to the phone's host activity, through which the publisher's SDK is reached.
// One per run, made on first use. With no host activity, or when the host call fails, a call
// answers nothing, after a log line.
#include <string>

#include "platform/host/HostValue.h"
#include "services/QxSingleton.h"

namespace platform {
class PublisherHost;
}

namespace Qx {

class AndroidManager : public Extend::Singleton<AndroidManager> {
 public:
  // The named method of the host activity with the arguments in order.
  platform::HostValue CallActivity(const std::string& method, const platform::HostArgs& args = {});
  bool CallBool(const std::string& method, const platform::HostArgs& args = {});
  std::string CallString(const std::string& method, const platform::HostArgs& args = {});

 private:
  friend class Extend::SingletonCreator;
  AndroidManager() = default;
  static platform::PublisherHost* curActivity();
};

}  // namespace Qx
