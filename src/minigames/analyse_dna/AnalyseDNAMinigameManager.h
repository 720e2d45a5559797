#pragma once
// The analyse DNA minigame: the player fills a test tube with three liquids, one drop per
// press of a liquid's button, so that the layers match the recipe. Each layer must end at
// its mark, within a tenth of the tube; a mark turns green when its layer is right (judged
// on what has been poured, even before the falling drops have visibly landed). With all
// three right the tube shakes, the liquids fade out, the DNA print and then the suspect's
// face appear, and the step is won. The retry button empties the tube. There is no timer
// and no way to lose.
//
// Heights are fractions of the tube's inner height, 0 at its bottom edge and 1 at its top
// edge; liquid 0 is the bottom layer. The liquids are drawn by the metaballs effect: each
// layer and each drop draws into one channel of its picture (liquid i into channel i).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/DNAToReveal.h"
#include "minigames/analyse_dna/LiquidBar.h"
#include "platform/anim/Animator.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/MaterialRenderer.h"
#include "platform/render/MetaballsRenderer.h"
#include "platform/render/Sprite.h"

class AnalyseDNAMinigameManager : public AMinigameManager {
 public:
  static constexpr int kLiquidCount = 3;
  static constexpr float kBaseLayer = 0.04f;  // the tube starts with this much of liquid 0
  static constexpr float kDropHeight = 0.0075f;
  static constexpr float kTolerance = 0.1f;
  static constexpr float kFallSeconds = 0.35f;  // a drop's fall into the empty tube
  static constexpr float kEaseRate = 10.0f;     // share of the way the shown layers go per second
  static constexpr float kFinishDelay = 3.5f;
  static constexpr float kFadeStartSeconds = 1.0f;
  static constexpr float kFadeSeconds = 1.5f;
  static constexpr float kEmptiedWaitSeconds = 0.5f;
  static constexpr const char* kLiquidHeight = "_LiquidHeight";

  // Liquid i's colour in the metaballs picture: its own channel.
  static platform::Color ChannelMask(int index);

  // The marks fade out: the recipe is matched.
  static inline platform::Static<platform::Event<>> onWinHidebars{};
  // The tube has been emptied and accepts drops again.
  static inline platform::Static<platform::Event<>> onEmptyingFinished{};
  // Set by the main panel at start.
  static inline platform::Static<platform::Ref<AnalyseDNAMinigamePanel>> attachedUI{};

  // set by content
  std::array<platform::Color, 3> m_levelColors{platform::Color::Red(), platform::Color::Green(),
                                               platform::Color::Blue()};
  std::array<float, 3> m_stepsHeight{0.3f, 0.6f, 0.9f};  // where layers 0, 1 and 2 must end
  std::array<std::string, 3> m_colorTags{};
  std::shared_ptr<platform::Prefab> m_liquidPartPrefab;   // one drop
  platform::Ref<platform::Transform> m_spawnerTransform;  // the live drops are its children
  float m_spawnRate = 5.0f;                               // drops per half second
  platform::Ref<platform::MetaballsRenderer> m_metaballRenderer;
  std::array<platform::Ref<platform::MaterialRenderer>, 3> m_liquidRenderers{};
  platform::Ref<platform::Transform> m_topEdge;
  platform::Ref<platform::Transform> m_bottomEdge;
  std::array<platform::Ref<LiquidBar>, 3> m_steps{};
  platform::Ref<platform::Animator> m_tubeAnimator;  // triggers "Emptying" and "Shake"
  platform::Ref<DNAToReveal> m_DNAgameobject;
  std::shared_ptr<platform::Sprite> m_DNASprite;
  std::shared_ptr<platform::Sprite> m_revealFaceSprite;

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<AnalyseDNAMinigamePanel>(); }
  std::string GetMinigameType() override { return MiniGameTypeName(MiniGameType::AnalyseDNA); }
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void OnSecondChanceGranted() override;
  void OnDestroy() override;

  // A press of liquid `index`'s button: one drop, at most one per spawn time.
  void OnColorButtonClicked(int32_t index);
  void OnRetryButtonClicked();
  void UpdateHeight();
  void CheckWinCondition();

  const std::array<float, 3>& liquidHeights() const { return m_liquidHeights; }
  const std::array<float, 3>& targetLiquidHeights() const { return m_targetLiquidHeights; }
  float spawnTime() const { return m_spawnTime; }
  float spawnTimer() const { return m_spawnTimer; }
  // The tube is filled up to the top: it takes no more drops.
  bool isFull() const;

 private:
  // The step is the one being played (the level keeps every other step switched off).
  bool isPlayed() const;
  void ResetLiquids();
  void SpawnDrop(int32_t index);
  platform::Coroutine AddHeight(int32_t index, float pouredAtPress);
  platform::Coroutine Emptying();
  platform::Coroutine RevealDNA();

  std::array<float, 3> m_liquidHeights{};        // shown thickness of each layer
  std::array<float, 3> m_targetLiquidHeights{};  // poured thickness of each layer
  float m_spawnTime = 0.1f;
  float m_spawnTimer = 0.0f;
};
