#pragma once
// The choice: a piece of evidence (a fingerprint, say) is shown as the model beside four
// candidates, each belonging to a suspect; the player taps the one that matches. The right
// one takes a random place among the candidates on every play. One tap decides (after a
// second chance the next tap decides again). The panel's buttons drive it all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class ChoiceMinigamePanel;

class ChoiceMinigameManager : public AMinigameManager {
 public:
  using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
  // The places the matching candidate can take: the first four buttons.
  static constexpr int kPlaces = 4;
  // The term of a fingerprint step's title; in Chinese it reads as the title was first
  // written (the English game shows its English text, not the Chinese one).
  static constexpr const char* kFingerprintTitleTerm = "choice_title_fingerprint";

  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<ChoiceMinigamePanel>> attachedUI{};

  // set by content
  std::shared_ptr<platform::Sprite> m_realData;     // the evidence that matches
  std::shared_ptr<platform::Sprite> m_realSuspect;  // its owner
  Sprites m_fakeData;                               // the other candidates (at least three) ...
  Sprites m_fakeSuspects;                           // ... and their owners, in the same order

  ChoiceMinigameManager() {
    m_fakeData.reserve(kPlaces);
    m_fakeSuspects.reserve(kPlaces);
  }

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void UpdateManager() override {}
  void Init(int32_t stepIndex) override;
  void OnChoiceDone(bool win);

  void OnDestroy() override;

  int32_t trueIndex() const { return m_trueIndex; }
  const std::string& title() const { return m_title; }
  // The candidates and their owners as shown, the matching one in its place.
  const Sprites& data() const { return m_data; }
  const Sprites& suspects() const { return m_suspects; }

 private:
  // The place of the matching candidate: any of the four, never past the end of the lists.
  int32_t DrawTrueIndex() const;
  std::string ChooseTitle() const;

  int32_t m_trueIndex = 0;
  std::string m_title;
  Sprites m_data;
  Sprites m_suspects;
};
