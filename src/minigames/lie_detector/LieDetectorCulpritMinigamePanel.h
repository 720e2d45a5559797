#pragma once
// The screen of the lie detector minigame: the title bar and a button over each suspect and
// their polygraph. The first tap on a suspect decides (ignored while the screen fades, though
// its effect still shows); the listeners hear whether the guilty one was chosen. The player
// cannot back out of it.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class LieDetectorCulpritMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // A suspect was chosen: true when it was the guilty one.
  static inline platform::Static<platform::Event<bool>> onChoiceDone{};

  // set by content
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;
  platform::Ref<Tarvel::UI::PushButton> m_firstSuspectButton;   // the left one
  platform::Ref<Tarvel::UI::PushButton> m_secondSuspectButton;  // the right one
  std::shared_ptr<platform::Prefab> m_choiceFX;

  void Start() override;
  void Init(bool isLeftSuspect);
  void OnFirstSuspectChoosed();
  void OnSecondSuspectChoosed();
  void ValidateChoice(bool isLeft);
  bool OnBackAction() override { return false; }

 private:
  void SpawnChoiceFx(Tarvel::UI::PushButton* button);

  bool m_isLeftSuspect = false;
};
