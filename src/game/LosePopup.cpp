#include "game/LosePopup.h"

#include "app/MainSceneManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "data/Constant.h"
#include "game/CaseTables.h"
#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "meta/MainPanel.h"
#include "platform/core/GameObject.h"

void LosePopup::Awake() {
  AClosablePopup::Awake();
  if (Tarvel::UI::PushButton* button = m_continueBtn.get()) button->onClick.Add(this, &LosePopup::OnContinueClicked);
}

void LosePopup::OnDestroy() {
  AClosablePopup::OnDestroy();
  if (Tarvel::UI::PushButton* button = m_continueBtn.get()) button->onClick.Remove(this, &LosePopup::OnContinueClicked);
}

void LosePopup::OnContinueClicked() { Close(); }

std::shared_ptr<platform::Sprite> LosePopup::CulpritPicture(int32_t levelIndex, CaseType caseType) {
  if (CurrentSettings::Game().useOldLevel) {
    // The old cases carry their culprit themselves; the one lost is still loaded.
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->currentLevel() : nullptr;
    return level ? level->characterSprite : nullptr;
  }
  return CaseTables::CulpritPicture(levelIndex, caseType);
}

void LosePopup::Init(int32_t levelIndex, CaseType caseType) {
  if (platform::Image* character = m_character.get()) character->sprite = CulpritPicture(levelIndex, caseType);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::fail, false);
  if (OriginAdsRect* ads = m_nativeAds.get()) ads->ShowAds();
}

void LosePopup::Close() {
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Hide");
  if (FXManager* fx = FXManager::Instance()) {
    fx->onFadeInFinished.AddFor(this, [this] { CloseOnCover(); });
    fx->FadeIn(0.0f);
  }
  MainSceneManager::ShowInterstitial(Constant::level_fail);
  Tarvel::Scene::MainScene::UI::MainPanel::ignoreAD = true;
}

void LosePopup::CloseOnCover() {
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut();
  OnClose();
  gameObject().SetActive(false);
  if (GameManager* game = GameManager::Instance()) game->UnLoadLevel();
}
