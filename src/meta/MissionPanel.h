#pragma once
// The daily missions screen: the day's three missions with their progress and rewards, the
// countdown to the next day and the secret case. Built with the hub; until then the screen shows
// its title and leads back.
#include "ui/AUIPanel.h"

namespace Tarvel::Scene::MainScene::UI {

class MissionPanel : public Tarvel::UI::AUIPanel {};

}  // namespace Tarvel::Scene::MainScene::UI
