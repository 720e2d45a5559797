#pragma once
// The currency bar over the panels: the player's coins and hard currency. Showing it slides
// it in and refreshes both numbers at once. Every change of a balance rolls its number from
// the old value to the new one while its icon and text pulse, its particles play (on a gain)
// and the "add" sound loops; a second change during a roll carries the same roll on from the
// new change's old value, so the number always ends on the saved balance.
//
// On a build of the publisher's test project a hidden button over the gems adds 10 of them
// per press, for testers.
#include <cstdint>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUITopCanvas.h"
#include "ui/AutoScaleLoop.h"
#include "ui/RectTransformPositionsLerp.h"
#include "ui/ShakeRectTfm.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class MoneyTopCanvas : public Tarvel::UI::AUITopCanvas {
 public:
  // Length of a roll: a gain, a single gem gained, a spending.
  static constexpr float kGainRollTime = 1.75f;
  static constexpr float kSingleHardRollTime = 0.5f;
  static constexpr float kSpendRollTime = 1.0f;
  // Elapsed roll time meaning "no roll running".
  static constexpr float kNoRoll = 99.0f;
  // Gems one press of the test button adds.
  static constexpr uint64_t kTestHardAmount = 10;

  // set by content
  platform::Ref<platform::Text> m_coinText;
  platform::Ref<platform::Text> m_hardText;
  platform::Ref<RectTransformPositionsLerp> m_posLerp;      // 0 hidden, 1 shown
  platform::Ref<RectTransformPositionsLerp> m_starPosLerp;  // 0 hidden, 1 shown
  platform::Ref<AutoScaleLoop> m_IconAutoScaleLoop;
  platform::Ref<AutoScaleLoop> m_TextAutoScaleLoop;
  platform::Ref<platform::ParticleSystem> m_coinParticleSystem;
  platform::Ref<AutoScaleLoop> m_hardIconScaleLoop;
  platform::Ref<AutoScaleLoop> m_hardTextScaleLoop;
  platform::Ref<platform::ParticleSystem> m_hardParticleSystem;
  platform::Ref<ShakeRectTfm> m_coinShakeTfm;
  platform::Ref<ShakeRectTfm> m_gemShakeTfm;
  platform::Ref<Tarvel::UI::PushButton> m_testAddHardBtn;
  platform::Ref<platform::Image> m_testAddHardBg;
  // The publisher's project id of test builds (the one that marks crash reports as debug).
  std::string m_testProjectId;

  using AUITopCanvas::Visible;
  void Visible(bool value) override;
  bool StarVisible() const { return m_starVisible; }
  void StarVisible(bool value);

  void InstantUpdateCoinDisplay();
  void UpdateCoinsDisplay(uint64_t oldCoin, uint64_t currentCoin);
  void UpdateHardDisplay(uint64_t oldHard, uint64_t currentHard);
  void ShakeCoinDisplay();
  void ShakeGemDisplay();
  void AddHard();

  // Whether a roll of that number is running.
  bool coinRolling() const { return m_coinT < kNoRoll; }
  bool hardRolling() const { return m_hardT < kNoRoll; }
  bool testButtonActive() const { return m_testButtonActive; }

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Coroutine CoinRollSequence();
  platform::Coroutine HardRollSequence();
  void SetupTestButton();
  static void StartPulses(AutoScaleLoop* icon, AutoScaleLoop* text);
  static void StopPulses(AutoScaleLoop* icon, AutoScaleLoop* text);
  static void PlaySound(bool play);

  float m_startCoin = 0.0f;
  float m_incCoin = 0.0f;
  float m_currentCoin = 0.0f;
  float m_startHard = 0.0f;
  float m_incHard = 0.0f;
  float m_currentHard = 0.0f;
  float m_timer = kGainRollTime;
  float m_coinT = kNoRoll;
  float m_hardT = kNoRoll;
  bool m_starVisible = false;
  bool m_testButtonActive = false;
};

}  // namespace Tarvel
