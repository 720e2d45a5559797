#pragma once
// Which back-end workspace the service layer talks to. The cache keeps the entries of each
// workspace apart; the game itself always runs on PRODUCTION.
#include <string>

namespace Brannock::Services {

class WorkspaceSettings {
 public:
  enum class ENVIRONMENT { STAGE = 0, PRODUCTION = 1, LOCAL = 2 };

  // "STAGE", "PRODUCTION", "LOCAL".
  static std::string Name(ENVIRONMENT environment);
};

}  // namespace Brannock::Services
