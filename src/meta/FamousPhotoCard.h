#pragma once
// A famous criminal's photo card on the most-wanted screen: the culprit's picture, name and
// reward, and the way to the case: three rewarded videos or a price in gems unlock it for
// good, after which it is played for free; a solved case carries the busted stamp. A card
// with no case (id -1) fills the last page's empty slot.
//
// The card only shows; its presses reach the screen through class-wide events.
#include <cstdint>
#include <vector>

#include "meta/CollectionPhotoCard.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AutoScaleLoop.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class FamousPhotoCard : public CollectionPhotoCard {
 public:
  static constexpr int32_t kVideosToUnlock = 3;

  // set by content
  platform::Ref<platform::ParticleSystem> m_UpdateRVPS;
  std::vector<platform::Ref<AutoScaleLoop>> m_hardAutoScales;  // pulse while the price is affordable
  platform::Ref<platform::ParticleSystem> m_gemPS;
  platform::Ref<Tarvel::UI::PushButton> m_playWithoutPayingButton;

  static inline platform::Static<platform::Event<int32_t>> onRVButtonClicked{};
  static inline platform::Static<platform::Event<int32_t, float>> onPlayButtonClicked{};

  void SetCardInfo(int32_t caseId);

  void OnClickRVUnlockButton();
  void OnClickPayButton();
  void OnClickPlayWithoutPayingButton();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowLockedButtons(int32_t caseId);
  void SetPulse(bool on);

  // The video count last shown for this case: a higher one plays the count's burst.
  int32_t m_shownRVCount = -1;
};

}  // namespace Tarvel
