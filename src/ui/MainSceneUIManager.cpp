#include "ui/MainSceneUIManager.h"

namespace Tarvel::UI {

void MainSceneUIManager::OnLeaveRootPanel() {
  // The popup belongs to the case screens; it is found by its class name so that the
  // manager does not depend on them.
  for (const auto& [type, popup] : popups()) {
    if (type.shortName() == kLeaveGamePopup) {
      OpenPopup(type);
      return;
    }
  }
  ThrowMissing("popup", kLeaveGamePopup);
}

}  // namespace Tarvel::UI
