#pragma once
// The witness's screen: the witness (a button: each tap tells the next clue), the title,
// the opening line with its picture, a hint arrow until the first tap, and the speech bubble
// where each clue shows in five strips, a strip darkened where that part was not seen.
#include <memory>
#include <string>
#include <vector>

#include "minigames/identification/WitnessMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class WitnessMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  using Clue = WitnessMinigameManager::Clue;
  static constexpr int kStripCount = 5;
  // A part of the clue the witness did not see.
  static constexpr platform::Color kHiddenPartColor{0.0f, 0.0f, 0.0f, 0.5f};

  // Every clue is told: the step ends after the delay (seconds).
  static inline platform::Static<platform::Event<float>> onWitnessDone{};

  float m_secondsUntilNext = 1.2f;

  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Click"
  platform::Ref<Tarvel::UI::PushButton> m_witnessButton;
  platform::Ref<platform::Text> m_title;
  platform::Ref<platform::Image> m_witnessRenderer;
  platform::Ref<platform::Image> m_cluePartTop;
  platform::Ref<platform::Image> m_cluePartMiddleTop;
  platform::Ref<platform::Image> m_cluePartMiddle;
  platform::Ref<platform::Image> m_cluePartMiddleBottom;
  platform::Ref<platform::Image> m_cluePartBottom;
  platform::Ref<platform::GameObject> m_bubble;
  platform::Ref<platform::GameObject> m_tutoArrow;
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;
  platform::Ref<platform::Text> m_guide_1;
  platform::Ref<platform::Image> m_guide_2;
  std::shared_ptr<platform::Sprite> m_guideSprite1;  // the partner's
  std::shared_ptr<platform::Sprite> m_guideSprite2;  // the witness's

  void Start() override;
  void Init(const std::vector<Clue>& clues, const std::shared_ptr<platform::Sprite>& witness, const std::string& title,
            const std::string& guide_1, bool isPartner);
  // A tap on the witness: the next clue.
  void NextClue();
  bool OnBackAction() override { return false; }

  // The clue strips, top to bottom.
  std::vector<platform::Image*> CluePartImages() const;
  int currentClue() const { return m_currentClue; }

 private:
  void ShowStrips(bool shown);

  std::vector<Clue> m_clues;
  int m_currentClue = 0;
};
