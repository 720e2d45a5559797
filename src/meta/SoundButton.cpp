#include "meta/SoundButton.h"

#include "app/ApplicationManager.h"
#include "audio/AudioMrg.h"
#include "data/GameDatas.h"

namespace Tarvel::Scene::MainScene::UI {

void SoundButton::Start() {
  ShowState();
  if (Tarvel::UI::PushButton* button = m_pushButton.get()) button->onClick.Add(this, &SoundButton::OnSoundButtonClick);
}

void SoundButton::OnDestroy() {
  if (Tarvel::UI::PushButton* button = m_pushButton.get()) {
    button->onClick.Remove(this, &SoundButton::OnSoundButtonClick);
  }
}

void SoundButton::ShowState() {
  GameDatas* datas = ApplicationManager::datas();
  Tarvel::UI::PushButton* button = m_pushButton.get();
  if (!datas || !button) return;
  button->icon(datas->isSoundActive() ? m_sound : m_noSound);
}

void SoundButton::OnSoundButtonClick() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  datas->isSoundActive(!datas->isSoundActive());
  if (AudioMrg* audio = AudioMrg::instance()) audio->UpdateSoundState();
  ShowState();
}

}  // namespace Tarvel::Scene::MainScene::UI
