#pragma once
// A VIP case's photo card on the most-wanted screen: the culprit's picture, name and reward.
// From the rank the case asks for, its unlock buttons show: rewarded videos (four or five)
// unlock it for good, gems pay for one play; below that rank the card tells the rank it
// opens at. A solved case carries the busted stamp; a card with no case (id -1) fills the
// last page's empty slot.
//
// The card only shows; its presses reach the screen through class-wide events.
#include <cstdint>

#include "meta/CollectionPhotoCard.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class VIPPhotoCard : public CollectionPhotoCard {
 public:
  // The rank text's term; its {0} is the rank the case opens at ("等级{0}解锁" in Chinese).
  static constexpr const char* kUnlockLevelTerm = "collection_vip_unlock_level";

  // set by content
  platform::Ref<platform::Text> m_unlockLevelTxt;
  platform::Ref<platform::GameObject> m_buttonContainer;
  platform::Ref<Tarvel::UI::PushButton> m_playBtn;

  static inline platform::Static<platform::Event<int32_t>> onRVButtonClicked{};
  static inline platform::Static<platform::Event<int32_t, float>> onPlayButtonClicked{};

  void SetCardInfo(int32_t caseId);

  void OnClickRVUnlockButton();
  void OnClickPayButton();
  void OnClickPlayBtn();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowUnlockButtons(int32_t caseId);
};

}  // namespace Tarvel
