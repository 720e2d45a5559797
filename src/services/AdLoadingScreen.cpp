#include "services/AdLoadingScreen.h"

#include <utility>

namespace Brannock::Services::ExternalServices::Ads {

void AdLoadingScreen::Set(std::shared_ptr<platform::Prefab> screen, platform::Transform* parent) {
  _template = std::move(screen);
  _parent = platform::Ref<platform::Transform>(parent);
}

void AdLoadingScreen::Show() {
  if (!*_template || _active->get()) return;
  _active = platform::Ref<platform::GameObject>(platform::Instantiate(*_template, _parent->get()));
}

void AdLoadingScreen::Remove() {
  if (platform::GameObject* screen = _active->get()) platform::Object::Destroy(screen);
  _active = platform::Ref<platform::GameObject>();
}

}  // namespace Brannock::Services::ExternalServices::Ads
