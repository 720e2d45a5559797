#include "meta/VIPTab.h"

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"

namespace Tarvel::Scene::MainScene::UI {

int32_t VIPTab::FinishedCaseCount() const {
  const GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->vipLevelFinishedCount() : 0;
}

}  // namespace Tarvel::Scene::MainScene::UI
