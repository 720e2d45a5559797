#pragma once
// The popup that pays the police station's hourly hard-currency income: collect it, or
// watch a rewarded video for twice as much. Built with the hub; until then it shows its
// title and closes.
#include "ui/AClosablePopup.h"

namespace Tarvel::Scene::MainScene::UI {

class GemPopUp : public Tarvel::UI::AClosablePopup {};

}  // namespace Tarvel::Scene::MainScene::UI
