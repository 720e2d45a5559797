#pragma once
// What covers the screen while an ad loads: an instance of a template under its parent, at
// most one at a time.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"

namespace Brannock::Services::ExternalServices::Ads {

class AdLoadingScreen {
 public:
  static void Set(std::shared_ptr<platform::Prefab> screen, platform::Transform* parent);
  static bool HasTemplate() { return static_cast<bool>(*_template); }
  // Shows the screen unless one is shown already.
  static void Show();
  static void Remove();

 private:
  static inline platform::Static<std::shared_ptr<platform::Prefab>> _template{};
  static inline platform::Static<platform::Ref<platform::Transform>> _parent{};
  static inline platform::Static<platform::Ref<platform::GameObject>> _active{};
};

}  // namespace Brannock::Services::ExternalServices::Ads
