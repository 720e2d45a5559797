#include "game/WinPopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/CaseTables.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/RankBadge.h"
#include "meta/MainPanel.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "ui/AUIManager.h"
#include "ui/MathHelper.h"
#include "ui/Vibration.h"

namespace {

constexpr int kRewardMultiplier = 5;
constexpr float kShowDelay = 0.7f;
constexpr float kCountUpTime = 0.75f;
constexpr float kNoThanksDelay = 2.0f;
constexpr float kGaugeStep = 0.1f;
constexpr uint64_t kMaxXp = 9;
constexpr float kNewspaperRise = 300.0f;

std::string Amount(int64_t value) {
  return Tarvel::Helpers::MathHelper::ConvertToEngineeringNotation(static_cast<uint64_t>(std::max<int64_t>(value, 0)),
                                                                   3, 3);
}

// Halves go to the even neighbour, as every counting display of the game rounds.
int64_t RoundToEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// Capitals of the Latin letters; other scripts have none.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// ---- creation ----

void WinPopup::Awake() {
  AClosablePopup::Awake();
  if (Tarvel::UI::PushButton* rv = m_rvGoldBtn.get()) {
    rv->onClick.Add(this, &WinPopup::OnClickRvGoldBtn);
    rv->m_RVKey = Constant::winPopup_xCoin;
  }
  if (Tarvel::UI::PushButton* normal = m_normalGoldBtn.get())
    normal->onClick.Add(this, &WinPopup::OnClickNormalGoldBtn);
  if (platform::RectTransform* paper = m_newspaperContainer.get()) tmpPos = paper->anchoredPosition3D();
}

void WinPopup::OnDestroy() {
  AClosablePopup::OnDestroy();
  if (Tarvel::UI::PushButton* rv = m_rvGoldBtn.get()) rv->onClick.Remove(this, &WinPopup::OnClickRvGoldBtn);
  if (Tarvel::UI::PushButton* normal = m_normalGoldBtn.get()) {
    normal->onClick.Remove(this, &WinPopup::OnClickNormalGoldBtn);
  }
}

// ---- opening ----

int32_t WinPopup::RewardOf(int32_t levelIndex, CaseType caseType) {
  switch (caseType) {
    case CaseType::FamousCase:
      return ApplicationManager::GetFamousReward();
    case CaseType::VIPCase:
      return ApplicationManager::GetVipCaseReward();
    case CaseType::SecretCase:
      return ApplicationManager::GetSecretCaseReward();
    case CaseType::NormalCase:
    case CaseType::ColdCase:
      break;
  }
  // The offer wrote its reward into the case's row.
  const LevelConfig* row = Constant::GetNewLevelConfig(levelIndex);
  return row ? row->Reward : 0;
}

void WinPopup::Init(int32_t levelIndex, CaseType caseType) {
  const bool special =
      caseType == CaseType::FamousCase || caseType == CaseType::VIPCase || caseType == CaseType::SecretCase;
  if (platform::GameObject* addon = m_famousAddon.get()) addon->SetActive(special);
  m_currentLevelIndex = levelIndex;
  m_caseType = caseType;

  if (const LevelConfig* row = CaseTables::GetLevelConfig(levelIndex, caseType)) {
    auto picture = platform::Resources::Load<platform::Sprite>(row->characterSprite);
    if (platform::Image* colour = m_characterImg.get()) colour->sprite = picture;
    if (platform::Image* grey = m_characterImgGreyScale.get()) grey->sprite = picture;
    SetText(m_newsPaperTitleTxt.get(),
            Upper(row->characterName) + " " + Upper(platform::Localization::Get("arrested")));
  }
  if (platform::Text* title = m_newsPaperTitleTxt.get()) title->gameObject().SetActive(true);
  for (size_t i = 0; i < m_typeGOs.size(); ++i) {
    if (platform::GameObject* badge = m_typeGOs[i].get())
      badge->SetActive(static_cast<int>(i) == static_cast<int>(caseType));
  }

  m_goldToEarn = RewardOf(levelIndex, caseType);
  SetText(m_normalGoldTxt.get(), Amount(m_goldToEarn));
  SetText(m_rvGoldTxt.get(), Amount(static_cast<int64_t>(m_goldToEarn) * kRewardMultiplier));

  // Clickable first: a video button that becomes clickable shows itself when a video is ready.
  SetButtonsInteractable(true);
  ShowButton(m_normalGoldBtn.get(), false);
  ShowButton(m_rvGoldBtn.get(), false);
  if (MoreGameBtn* more = m_moreGameBtn.get()) more->Show(false);

  GameDatas* datas = ApplicationManager::datas();
  if (platform::Image* gauge = m_gaugeImg.get())
    gauge->SetFillAmount(datas ? static_cast<float>(datas->xp()) * kGaugeStep : 0.0f);
  SetText(m_levelTxt.get(), "LVL " + std::to_string(datas ? datas->diamonds() : 0));
  ShowArrests();
  UpdateBadge();

  if (Tarvel::UI::AUIManager* manager = UIManager.get()) {
    manager->ShowTopCanvas<Tarvel::MoneyTopCanvas>();
    manager->ShowTopCanvas<Tarvel::OptionsTopCanvas>();
  }
  StartCoroutine(ShowAfterDelay());
  if (platform::RectTransform* paper = m_newspaperContainer.get()) {
    paper->SetAnchoredPosition3D(tmpPos);
    paper->SetLocalScale(glm::vec3(1.0f));
  }
}

platform::Coroutine WinPopup::ShowAfterDelay() {
  co_await platform::WaitForSeconds{kShowDelay};
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Show");
}

// "03 / 10" for three arrests.
void WinPopup::ShowArrests() {
  GameDatas* datas = ApplicationManager::datas();
  SetText(m_arrestTxt.get(), "0" + std::to_string(datas ? datas->xp() : 0) + " / 10");
}

void WinPopup::UpdateBadge() {
  GameDatas* datas = ApplicationManager::datas();
  platform::Image* badge = m_badgeImg.get();
  if (!datas || !badge) return;
  if (auto picture = RankBadge::ForRank(datas->diamonds())) badge->sprite = picture;
}

// ---- the show animation's callbacks ----

void WinPopup::LaunchPrisonParticleAE() {
  if (platform::ParticleSystem* prison = m_prisonPS.get()) prison->Play();
  Vibration::Play(platform::HapticImpact::Heavy);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::finish, false);
}

void WinPopup::AnimateGaugeAE() { StartCoroutine(GaugeSequence()); }

platform::Coroutine WinPopup::GaugeSequence() {
  platform::Ref<platform::Image> gauge = m_gaugeImg;
  const float start = gauge ? gauge->fillAmount() : 0.0f;
  const float target = std::min(start + kGaugeStep, 1.0f);
  while (gauge && gauge->fillAmount() < target) {
    gauge->SetFillAmount(gauge->fillAmount() + platform::Time::deltaTime() * m_gaugeFillSpeed);
    co_await platform::NextFrame{};
  }
  if (gauge) gauge->SetFillAmount(target);
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) co_return;
  datas->xp(datas->xp() + 1);
  if (datas->xp() > kMaxXp) {
    datas->diamonds(datas->diamonds() + 1);
    SetText(m_levelTxt.get(), "LVL " + std::to_string(datas->diamonds()));
    datas->xp(0);
    SetText(m_arrestTxt.get(), "10 / 10");
    if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("LvlUp");
    if (platform::ParticleSystem* badge = m_badgePS.get()) {
      badge->Stop();
      badge->Play();
    }
    UpdateBadge();
    MainSceneManager::OnLevelUp();
    co_return;
  }
  ShowArrests();
  co_await platform::WaitForSeconds{1.0f};
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("HideGauge");
}

void WinPopup::ShowButtonsAE() {
  if (MoreGameBtn* more = m_moreGameBtn.get()) more->Show(true);
  if (OriginAdsRect* ads = m_nativeAds.get()) ads->ShowAds();
  if (platform::RectTransform* paper = m_newspaperContainer.get()) {
    paper->SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
    paper->SetAnchoredPosition3D(tmpPos + glm::vec3(0.0f, kNewspaperRise, 0.0f));
  }
  ShowButton(m_rvGoldBtn.get(), true);
  StartCoroutine(CountUp(m_rvGoldTxt, static_cast<int64_t>(m_goldToEarn) * kRewardMultiplier, kCountUpTime));
  StartCoroutine(NoThanksAppearance());
}

platform::Coroutine WinPopup::CountUp(platform::Ref<platform::Text> text, int64_t target, float time) {
  float elapsed = 0.0f;
  while (elapsed < time) {
    SetText(text.get(), Amount(RoundToEven(static_cast<double>(elapsed) / time * static_cast<double>(target))));
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  SetText(text.get(), Amount(target));
}

// The plain reward comes a moment after the five-fold one; a five-fold choice meanwhile
// keeps it back until its video has failed.
platform::Coroutine WinPopup::NoThanksAppearance() {
  m_stopNoThxBtnAppearance = false;
  float waited = 0.0f;
  while (waited < kNoThanksDelay && !m_stopNoThxBtnAppearance) {
    co_await platform::NextFrame{};
    waited += platform::Time::deltaTime();
  }
  if (!m_stopNoThxBtnAppearance) ShowButton(m_normalGoldBtn.get(), true);
}

// ---- taking the reward ----

void WinPopup::OnClickNormalGoldBtn() {
  SetButtonsInteractable(false);
  StartCoroutine(
      CountDown(m_decreaseNormalGoldTime, m_normalGoldAutoScales, m_normalGoldPS, m_normalGoldTxt, m_goldToEarn));
  ApplicationManager::AddCoins(static_cast<uint64_t>(std::max(m_goldToEarn, 0)), true);
  IncreaseLevelFinishedCount();
  MainSceneManager::ShowInterstitial(Constant::level_win);
}

void WinPopup::OnClickRvGoldBtn() {
  SetButtonsInteractable(false);
  m_stopNoThxBtnAppearance = true;
  const platform::Ref<WinPopup> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (WinPopup* popup = self.get()) popup->OnRewardedVideoResult(success);
      },
      Constant::winPopup_xCoin);
}

void WinPopup::OnRewardedVideoResult(bool success) {
  if (!success) {
    ShowButton(m_normalGoldBtn.get(), true);
    SetButtonsInteractable(true);
    return;
  }
  const int64_t reward = static_cast<int64_t>(m_goldToEarn) * kRewardMultiplier;
  StartCoroutine(CountDown(m_decreaseRVGoldTime, m_rvGoldAutoScales, m_rvGoldPS, m_rvGoldTxt, reward));
  ApplicationManager::AddCoins(static_cast<uint64_t>(std::max<int64_t>(reward, 0)), true);
  IncreaseLevelFinishedCount();
}

platform::Coroutine WinPopup::CountDown(float time, std::vector<platform::Ref<AutoScaleLoop>> scaleLoops,
                                        platform::Ref<platform::ParticleSystem> ps,
                                        platform::Ref<platform::Text> coinText, int64_t coin) {
  for (const auto& loop : scaleLoops) {
    if (AutoScaleLoop* pulse = loop.get()) pulse->StartLoop();
  }
  if (ps) ps->Play();
  float timer = time;
  while (timer > 0.0f) {
    co_await platform::NextFrame{};
    timer -= platform::Time::deltaTime();
    SetText(coinText.get(), Amount(RoundToEven(static_cast<double>(coin) * std::max(timer, 0.0f) / time)));
  }
  for (const auto& loop : scaleLoops) {
    if (AutoScaleLoop* pulse = loop.get()) pulse->StopLoop();
  }
  if (ps) ps->Stop();
  SetText(coinText.get(), "0");
  co_await platform::WaitForSeconds{1.0f};
  Close();
}

void WinPopup::IncreaseLevelFinishedCount() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  datas->levelFinishedCount(datas->levelFinishedCount() + 1);
  switch (m_caseType) {
    case CaseType::NormalCase:
      datas->SetCaseFinished(m_currentLevelIndex);
      datas->IncreaseDailySessionRegularCaseFinishedCount();
      break;
    case CaseType::ColdCase:
      datas->coldCaseFinishedCount(datas->coldCaseFinishedCount() + 1);
      datas->SetCaseFinished(m_currentLevelIndex);
      datas->IncreaseDailySessionColdCaseFinishedCount();
      break;
    case CaseType::FamousCase:
      datas->SetFamousLevelFinished(m_currentLevelIndex);
      break;
    case CaseType::VIPCase:
      datas->SetVIPLevelDone(m_currentLevelIndex);
      break;
    case CaseType::SecretCase:
      datas->SetSecretLevelDone(m_currentLevelIndex);
      datas->todaySecretCaseDone(true);
      break;
  }
}

// ---- buttons ----

void WinPopup::SetButtonsInteractable(bool interactable) {
  for (Tarvel::UI::PushButton* button : {m_rvGoldBtn.get(), m_normalGoldBtn.get()}) {
    if (button) button->isInteractable(interactable);
  }
}

void WinPopup::ShowButton(Tarvel::UI::PushButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// ---- closing ----

void WinPopup::Close() {
  if (FXManager* fx = FXManager::Instance()) {
    fx->onFadeInFinished.AddFor(this, [this] { CloseOnCover(); });
    fx->FadeIn(0.0f);
  }
  Tarvel::Scene::MainScene::UI::MainPanel::ignoreAD = true;
}

void WinPopup::CloseOnCover() {
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut();
  OnClose();
  if (GameManager* game = GameManager::Instance()) game->UnLoadLevel();
  gameObject().SetActive(false);
}
