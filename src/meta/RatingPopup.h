#pragma once
// The rate-us dialog's look, in two steps: do you like the game, then rate it. Built with
// the hub; until then it shows its question.
#include "ui/AUIPopup.h"

namespace Tarvel::Scene::MainScene::UI {

class RatingPopup : public Tarvel::UI::AUIPopup {};

}  // namespace Tarvel::Scene::MainScene::UI
