#include "content/Content.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {

void RegisterAll() {
  // The boot scene comes first: the program always starts through build index 0.
  platform::SceneManager::RegisterScene("Boot", [] {});
  platform::SceneManager::RegisterScene("MainScene", [] {});
}

}  // namespace content
