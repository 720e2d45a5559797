#pragma once
// What the famous and VIP photo cards of the most-wanted screen share: the culprit's picture,
// name and reward on the front, the back that fills a page's empty slot (id -1), the busted
// stamp, the video and gem buttons, and the appearance when its page shows. Each card decides
// for itself which way to its case it offers.
#include <cstdint>
#include <string>

#include "data/LevelConfig.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class CollectionPhotoCard : public platform::Behaviour {
 public:
  static constexpr int32_t kEmptySlot = -1;
  // A case paid for starts once the gems have flown.
  static constexpr float kPaidPlayDelay = 1.5f;

  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Show"
  platform::Ref<platform::Image> m_vilainPreviewImg;
  platform::Ref<platform::Text> m_vilainNameTxt;
  platform::Ref<platform::Text> m_rewardTxt;
  platform::Ref<platform::GameObject> m_innerParent;
  platform::Ref<platform::GameObject> m_innerLockedParent;
  platform::Ref<platform::GameObject> m_bustedGO;
  platform::Ref<Tarvel::UI::PushButton> m_rvUnlockButton;
  platform::Ref<platform::Text> m_rVCountTxt;
  platform::Ref<Tarvel::UI::PushButton> m_payButton;
  platform::Ref<platform::Text> m_hardPriceTxt;

  int32_t m_caseId = kEmptySlot;

  void ShowCard();

 protected:
  // The back for an empty slot, else the front.
  void ShowEmptySlot(bool empty);
  // The culprit of the case's row, when it has one, and the case's reward.
  void ShowCulprit(const LevelConfig* row, int32_t reward);

  static void SetActive(const platform::Ref<platform::GameObject>& object, bool shown);
  static void SetActive(const platform::Ref<Tarvel::UI::PushButton>& button, bool shown);
  static void SetText(const platform::Ref<platform::Text>& text, const std::string& value);
  // The player must hold more gems than the price, not just as many.
  static bool Affords(int32_t price);
};

}  // namespace Tarvel
