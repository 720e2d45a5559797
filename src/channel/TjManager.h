#pragma once
// The publisher's statistics events.
#include <string>

#include "channel/ITj.h"
#include "services/ComponentSingleton.h"

namespace Qx {

class TjManager : public Extend::ComponentSingleton<TjManager, ITj> {
 public:
  void TJCustomEvent(const std::string& eventId) {
    if (mInterface) mInterface->TJCustomEvent(eventId);
  }
  void TJCustomEvent(const std::string& eventId, const std::string& label) {
    if (mInterface) mInterface->TJCustomEvent(eventId, label);
  }
};

}  // namespace Qx
