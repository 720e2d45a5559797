#include <gtest/gtest.h>

#include "app/ASceneManager.h"
#include "app/ApplicationManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"
#include "ui/AUIManager.h"

namespace {

class PlainSceneManager : public ASceneManager {};
class PlainUIManager : public Tarvel::UI::AUIManager {};

}  // namespace

TEST(ASceneManagerHandOff, ASceneManagerHandsItselfToItsUIManager) {
  support::TestWorld world;
  platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
  auto& uiObject = platform::GameObject::Create("UIManager");
  auto& ui = uiObject.AddComponent<PlainUIManager>();
  PlainSceneManager* scene = nullptr;
  {
    platform::BuildScope build;
    scene = &platform::GameObject::Create("SceneManager").AddComponent<PlainSceneManager>();
    scene->m_UIManager = platform::Ref<Tarvel::UI::AUIManager>(&ui);
  }
  EXPECT_EQ(ui.sceneManager(), scene);
  EXPECT_EQ(ApplicationManager::currentSceneManager(), scene);
}
