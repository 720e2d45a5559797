#include "content/minigames/identification/ChoiceStep.h"

#include "minigames/identification/ChoiceMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {
namespace {

std::shared_ptr<platform::Sprite> Picture(const std::string& path) {
  return platform::Resources::Load<platform::Sprite>(path);
}

}  // namespace

ChoiceMinigameManager& ChoiceStep::Build(const ChoiceStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("ChoiceMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<ChoiceMinigameManager>();
  manager.m_realData = Picture(params.realData);
  manager.m_realSuspect = Picture(params.realSuspect);
  for (const std::string& data : params.fakeData) manager.m_fakeData.push_back(Picture(data));
  for (const std::string& suspect : params.fakeSuspects) manager.m_fakeSuspects.push_back(Picture(suspect));
  return manager;
}

}  // namespace content
