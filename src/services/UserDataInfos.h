#pragma once
// What the service layer knows about this installation: the version the player first ran,
// recorded once, and whether this launch is the very first one.
#include <memory>
#include <string>

#include "platform/core/StaticState.h"

namespace Brannock::Services::MetaGame::UserDataInfos {

class UserDataInfos {
 public:
  static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

  // The version of this build, as the application reports it; the application manager sets it
  // from the configuration before anything reaches the service layer.
  static inline platform::Static<std::string> applicationVersion{"1.0"};

  // The record, made on first access (which records the first version when there is none).
  static UserDataInfos& Instance();

  // True when this launch created the first-version record.
  bool IsFirstSession = false;

 private:
  UserDataInfos() = default;
  void SaveFirstVersionPlayed();

  static inline platform::Static<std::shared_ptr<UserDataInfos>> _instance;
};

}  // namespace Brannock::Services::MetaGame::UserDataInfos
