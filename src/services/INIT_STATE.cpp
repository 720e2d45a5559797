#include "services/INIT_STATE.h"

namespace Brannock::Services::ExternalServices::Analytics {

std::string Name(INIT_STATE state) {
  switch (state) {
    case INIT_STATE::START:
      return "START";
    case INIT_STATE::FAILED:
      return "FAILED";
    case INIT_STATE::DONE:
      return "DONE";
    case INIT_STATE::RETRY:
      return "RETRY";
  }
  return "START";
}

}  // namespace Brannock::Services::ExternalServices::Analytics
