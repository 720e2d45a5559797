#include "meta/CollectionPhotoCard.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "platform/core/Resources.h"
#include "platform/core/Utf8.h"
#include "platform/render/Sprite.h"
#include "ui/PushButton.h"

namespace Tarvel {

void CollectionPhotoCard::ShowCard() {
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Show");
}

void CollectionPhotoCard::ShowEmptySlot(bool empty) {
  SetActive(m_innerLockedParent, empty);
  SetActive(m_innerParent, !empty);
}

void CollectionPhotoCard::ShowCulprit(const LevelConfig* row, int32_t reward) {
  if (row) {
    if (platform::Image* picture = m_vilainPreviewImg.get()) {
      picture->sprite = platform::Resources::Load<platform::Sprite>(row->characterSprite);
    }
    SetText(m_vilainNameTxt, platform::Utf8::ToUpper(row->characterName));
  }
  SetText(m_rewardTxt, std::to_string(reward));
}

void CollectionPhotoCard::SetActive(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* go = object.get()) go->SetActive(shown);
}

void CollectionPhotoCard::SetActive(const platform::Ref<Tarvel::UI::PushButton>& button, bool shown) {
  if (Tarvel::UI::PushButton* b = button.get()) b->gameObject().SetActive(shown);
}

void CollectionPhotoCard::SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.get()) t->text = value;
}

bool CollectionPhotoCard::Affords(int32_t price) {
  const GameDatas* datas = ApplicationManager::datas();
  return datas && datas->hardCurrencies() > static_cast<uint64_t>(std::max(price, 0));
}

}  // namespace Tarvel
