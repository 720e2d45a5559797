/*
 * Takes the count of solved famous cases from the game data, or zero while there is none.
 */
#include "meta/FamousTab.h"

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"

namespace Tarvel::Scene::MainScene::UI {

int32_t FamousTab::FinishedCaseCount() const {
  const GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->famousLevelFinishedCount() : 0;
}

}  // namespace Tarvel::Scene::MainScene::UI
