#include "services/WorkspaceSettings.h"

namespace Brannock::Services {

std::string WorkspaceSettings::Name(ENVIRONMENT environment) {
  switch (environment) {
    case ENVIRONMENT::STAGE:
      return "STAGE";
    case ENVIRONMENT::PRODUCTION:
      return "PRODUCTION";
    case ENVIRONMENT::LOCAL:
      return "LOCAL";
  }
  return "PRODUCTION";
}

}  // namespace Brannock::Services
