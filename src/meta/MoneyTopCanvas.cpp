#include "meta/MoneyTopCanvas.h"

#include <algorithm>
#include <string>

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "channel/CoreManager.h"
#include "data/GameDatas.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "ui/MathHelper.h"
#include "ui/PushButton.h"

namespace Tarvel {

namespace {

std::string Engineering(uint64_t value) { return Helpers::MathHelper::ConvertToEngineeringNotation(value, 3, 3); }

// The rolled value, cut to a whole number (never below nothing).
uint64_t RolledValue(float start, float increase, float elapsed, float duration) {
  const float value = start + increase * elapsed / duration;
  return value <= 0.0f ? 0u : static_cast<uint64_t>(value);
}

void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void MoneyTopCanvas::Start() {
  m_coinT = kNoRoll;
  m_hardT = kNoRoll;
  if (GameDatas* datas = ApplicationManager::datas()) m_currentCoin = static_cast<float>(datas->coins());
  InstantUpdateCoinDisplay();
  ApplicationManager::onCoinsChange->Add(this, &MoneyTopCanvas::UpdateCoinsDisplay);
  ApplicationManager::onHardChange->Add(this, &MoneyTopCanvas::UpdateHardDisplay);
  SetupTestButton();
}

void MoneyTopCanvas::OnDestroy() {
  ApplicationManager::onCoinsChange->Remove(this, &MoneyTopCanvas::UpdateCoinsDisplay);
  ApplicationManager::onHardChange->Remove(this, &MoneyTopCanvas::UpdateHardDisplay);
  if (UI::PushButton* test = m_testAddHardBtn.get()) test->onClick.Remove(this, &MoneyTopCanvas::AddHard);
}

void MoneyTopCanvas::Visible(bool value) {
  m_visible = value;
  if (RectTransformPositionsLerp* lerp = m_posLerp.get()) lerp->SetPos(value ? 1 : 0, false);
  InstantUpdateCoinDisplay();
}

void MoneyTopCanvas::StarVisible(bool value) {
  m_starVisible = value;
  if (RectTransformPositionsLerp* lerp = m_starPosLerp.get()) lerp->SetPos(value ? 1 : 0, false);
}

void MoneyTopCanvas::InstantUpdateCoinDisplay() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  platform::Log::Info("ApplicationManager.datas.hardCurrencies" + std::to_string(datas->hardCurrencies()));
  SetText(m_coinText.get(), Engineering(datas->coins()));
  SetText(m_hardText.get(), " " + std::to_string(datas->hardCurrencies()));
}

// ---- rolls ----

void MoneyTopCanvas::UpdateCoinsDisplay(uint64_t oldCoin, uint64_t currentCoin) {
  m_timer = kGainRollTime;
  const bool rolling = m_coinT < kGainRollTime;
  m_coinT = 0.0f;
  m_startCoin = static_cast<float>(oldCoin);
  m_incCoin = static_cast<float>(currentCoin) - static_cast<float>(oldCoin);
  platform::ParticleSystem* particles = m_coinParticleSystem.get();
  if (m_incCoin > 0.0f) {
    if (particles) particles->Play();
  } else {
    m_timer = kSpendRollTime;
    if (particles) particles->Stop();
  }
  // A running roll carries on from the new start and increase.
  if (!rolling) StartCoroutine(CoinRollSequence());
}

void MoneyTopCanvas::UpdateHardDisplay(uint64_t oldHard, uint64_t currentHard) {
  m_timer = kGainRollTime;
  const bool rolling = m_hardT < kGainRollTime;
  m_hardT = 0.0f;
  m_startHard = static_cast<float>(oldHard);
  m_incHard = static_cast<float>(currentHard) - static_cast<float>(oldHard);
  platform::ParticleSystem* particles = m_hardParticleSystem.get();
  if (m_incHard > 0.0f) {
    if (m_incHard == 1.0f) m_timer = kSingleHardRollTime;
    if (particles) particles->Play();
  } else {
    m_timer = kSpendRollTime;
    if (particles) particles->Stop();
  }
  if (!rolling) StartCoroutine(HardRollSequence());
}

platform::Coroutine MoneyTopCanvas::CoinRollSequence() {
  StartPulses(m_IconAutoScaleLoop.get(), m_TextAutoScaleLoop.get());
  PlaySound(true);
  while (m_coinT < m_timer) {
    m_currentCoin = static_cast<float>(RolledValue(m_startCoin, m_incCoin, m_coinT, m_timer));
    SetText(m_coinText.get(), Engineering(static_cast<uint64_t>(m_currentCoin)));
    m_coinT += platform::Time::deltaTime();
    co_await platform::NextFrame{};
  }
  m_coinT = kNoRoll;
  if (GameDatas* datas = ApplicationManager::datas()) SetText(m_coinText.get(), Engineering(datas->coins()));
  StopPulses(m_IconAutoScaleLoop.get(), m_TextAutoScaleLoop.get());
  if (platform::ParticleSystem* particles = m_coinParticleSystem.get()) particles->Stop();
  PlaySound(false);
}

platform::Coroutine MoneyTopCanvas::HardRollSequence() {
  StartPulses(m_hardIconScaleLoop.get(), m_hardTextScaleLoop.get());
  PlaySound(true);
  while (m_hardT < m_timer) {
    m_currentHard = static_cast<float>(RolledValue(m_startHard, m_incHard, m_hardT, m_timer));
    SetText(m_hardText.get(), Engineering(static_cast<uint64_t>(m_currentHard)));
    m_hardT += platform::Time::deltaTime();
    co_await platform::NextFrame{};
  }
  m_hardT = kNoRoll;
  if (GameDatas* datas = ApplicationManager::datas()) SetText(m_hardText.get(), Engineering(datas->hardCurrencies()));
  StopPulses(m_hardIconScaleLoop.get(), m_hardTextScaleLoop.get());
  if (platform::ParticleSystem* particles = m_hardParticleSystem.get()) particles->Stop();
  PlaySound(false);
}

void MoneyTopCanvas::StartPulses(AutoScaleLoop* icon, AutoScaleLoop* text) {
  if (icon) icon->StartLoop();
  if (text) text->StartLoop();
}

void MoneyTopCanvas::StopPulses(AutoScaleLoop* icon, AutoScaleLoop* text) {
  if (icon) icon->StopLoop();
  if (text) text->StopLoop();
}

void MoneyTopCanvas::PlaySound(bool play) {
  AudioMrg* audio = AudioMrg::instance();
  if (!audio) return;
  if (play) {
    audio->PlaySound(AudioClipPath::add, true);
  } else {
    audio->StopSound(AudioClipPath::add);
  }
}

// ---- shakes and the test button ----

void MoneyTopCanvas::ShakeCoinDisplay() {
  if (ShakeRectTfm* shake = m_coinShakeTfm.get()) shake->Shake();
}

void MoneyTopCanvas::ShakeGemDisplay() {
  if (ShakeRectTfm* shake = m_gemShakeTfm.get()) shake->Shake();
}

void MoneyTopCanvas::AddHard() {
  if (m_testButtonActive) ApplicationManager::AddHardCurrency(kTestHardAmount, true);
}

// Only a test build's project id wakes the button; on every other build it takes no press.
void MoneyTopCanvas::SetupTestButton() {
  Qx::CoreManager* core = Qx::CoreManager::Instance();
  m_testButtonActive = core && !m_testProjectId.empty() && core->GetPrjid() == m_testProjectId;
  if (!m_testButtonActive) return;
  if (platform::Image* background = m_testAddHardBg.get()) background->raycastTarget = true;
  if (UI::PushButton* test = m_testAddHardBtn.get()) test->onClick.Add(this, &MoneyTopCanvas::AddHard);
}

}  // namespace Tarvel
