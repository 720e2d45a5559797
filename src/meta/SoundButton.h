#pragma once
// The sound switch: a push button showing a speaker with or without sound; a press turns
// the game's sound on or off at once and keeps the choice in the settings.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

class SoundButton : public platform::Behaviour {
 public:
  // set by content
  std::shared_ptr<platform::Sprite> m_sound;
  std::shared_ptr<platform::Sprite> m_noSound;
  platform::Ref<Tarvel::UI::PushButton> m_pushButton;

  void ShowState();
  void OnSoundButtonClick();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tarvel::Scene::MainScene::UI
