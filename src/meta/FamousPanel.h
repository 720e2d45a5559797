#pragma once
// The most-wanted screen: the album of famous, VIP and solved regular cases, where famous and VIP
// cases are unlocked and played. Built with the hub; until then the screen shows its title and
// leads back.
#include "ui/AUIPanel.h"

namespace Tarvel::Scene::MainScene::UI {

class FamousPanel : public Tarvel::UI::AUIPanel {};

}  // namespace Tarvel::Scene::MainScene::UI
