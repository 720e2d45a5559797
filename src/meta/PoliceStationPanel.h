#pragma once
// The police station screen: the station's rooms and their upgrades, the level gauge, the hourly
// income and its videos. Built with the hub; until then the screen shows its title and leads back.
#include "ui/AUIPanel.h"

namespace Tarvel::Scene::MainScene::UI {

class PoliceStationPanel : public Tarvel::UI::AUIPanel {};

}  // namespace Tarvel::Scene::MainScene::UI
