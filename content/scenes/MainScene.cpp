#include "content/scenes/MainScene.h"

#include "app/ASceneManager.h"
#include "platform/core/GameObject.h"

namespace content {
namespace {

// The scene's manager with the behaviour every scene manager shares: it sends a game that
// did not boot through the first scene back there, and registers as the current one.
class MainSceneBaseManager final : public ASceneManager {};

}  // namespace

void MainScene::Build() { platform::GameObject::Create("MainSceneManager").AddComponent<MainSceneBaseManager>(); }

}  // namespace content
