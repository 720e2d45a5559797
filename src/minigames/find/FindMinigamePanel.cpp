/*
 * Shows the evidence and weapons and reports each accepted tap. Start binds the buttons to their
 * indices, while Init can run again for another step, replacing pictures, right index and hint. A
 * click is compared with m_weapon and the result goes out through the static onWeaponFound.
 */
#include "minigames/find/FindMinigamePanel.h"

#include <glm/gtc/quaternion.hpp>

#include "game/EvidencePhotographs.h"
#include "game/FXManager.h"
#include "platform/core/Coroutine.h"
#include "ui/SizeLerpOpening.h"

void FindMinigamePanel::Start() {
  for (size_t i = 0; i < m_weapons.size(); ++i) {
    if (Tarvel::UI::PushButton* button = m_weapons[i].get()) {
      const auto index = static_cast<int32_t>(i);
      // The index is captured by value, so each button keeps its own number after the loop has
      // moved on.
      button->onClick.AddFor(this, [this, index] { OnClickWeapon(index); });
    }
  }
}

void FindMinigamePanel::Init(int32_t trueWeaponIndex, const std::vector<std::shared_ptr<platform::Sprite>>& weapons,
                             int32_t evidenceTextureIndex) {
  for (size_t i = 0; i < m_weapons.size(); ++i) {
    Tarvel::UI::PushButton* button = m_weapons[i].get();
    if (!button) continue;
    // Buttons beyond the list get no picture: with 3 sprites, a fourth button receives null.
    button->icon(i < weapons.size() ? weapons[i] : nullptr);
    button->isBouncing(false);
  }
  if (platform::RawImage* photograph = m_evidenceRawImage.get()) {
    photograph->texture = EvidencePhotographs::Texture(evidenceTextureIndex);
  }
  m_weapon = trueWeaponIndex;
  SizeLerpOpening::Collapse(m_sizeLerps);
  // A hint still waiting from an earlier opening would bounce the wrong button.
  StopAllCoroutines();
  SizeLerpOpening::Open(*this, m_sizeLerps);
  // Started after StopAllCoroutines, which would otherwise end this new hint as well.
  StartCoroutine(Hint());
}

void FindMinigamePanel::OnClickWeapon(int32_t index) {
  if (*FXManager::IsFading) return;
  Tarvel::UI::PushButton* button = index >= 0 && static_cast<size_t>(index) < m_weapons.size()
                                       ? m_weapons[static_cast<size_t>(index)].get()
                                       : nullptr;
  if (m_choiceFX && button) {
    // GLM's quaternion constructor takes w first, so this is the identity: no rotation.
    platform::Instantiate(m_choiceFX, button->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  onWeaponFound->Invoke(index == m_weapon);
}

platform::Coroutine FindMinigamePanel::Hint() {
  co_await platform::WaitForSeconds{kHintSeconds};
  // m_weapon is read after the wait and may lie outside the buttons, in which case nothing
  // bounces.
  if (m_weapon >= 0 && static_cast<size_t>(m_weapon) < m_weapons.size()) {
    if (Tarvel::UI::PushButton* button = m_weapons[static_cast<size_t>(m_weapon)].get()) button->isBouncing(true);
  }
}
