/*
 * Connects each candidate button to its index in `m_choices` and judges a tap by comparing that
 * index with the one `Init` stored. `Start` binds the clicks by index, so `Init` can change the
 * title, the pictures and the right answer without touching the handlers. The verdict leaves
 * through the static `onChoiceDone` event.
 */
#include "minigames/identification/ChoiceMinigamePanel.h"

#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"
#include "platform/core/Utf8.h"
#include "ui/SizeLerpOpening.h"

void ChoiceMinigamePanel::Start() {
  for (size_t i = 0; i < m_choices.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (Tarvel::UI::PushButton* button = m_choices[i].get()) {
      button->onClick.AddFor(this, [this, index] { ValidateChoice(index); });
    }
  }
}

void ChoiceMinigamePanel::Init(int32_t trueIndex, const Sprites& data, const std::string& title,
                               const Sprites& suspects) {
  const std::string shown = title.empty() ? kDefaultTitle : title;
  if (platform::Text* text = m_titleText.get()) text->text = platform::Utf8::ToUpper(shown);
  const auto at = static_cast<size_t>(trueIndex);
  // A negative index turns into a huge `size_t`, fails the bound check and leaves the model
  // without a picture.
  if (platform::Image* model = m_model.get()) model->sprite = at < data.size() ? data[at] : nullptr;
  m_trueChoiceIndex = trueIndex;
  for (size_t i = 0; i < m_choices.size() && i < data.size(); ++i) {
    if (Tarvel::UI::PushButton* button = m_choices[i].get()) button->icon(data[i]);
  }
  for (size_t i = 0; i < m_supsects.size() && i < suspects.size(); ++i) {
    if (platform::Image* portrait = m_supsects[i].get()) portrait->sprite = suspects[i];
  }
  SizeLerpOpening::Start(*this, m_sizeLerps);
}

void ChoiceMinigamePanel::ValidateChoice(int32_t index) {
  if (*FXManager::IsFading) return;
  const auto at = static_cast<size_t>(index);
  Tarvel::UI::PushButton* button = at < m_choices.size() ? m_choices[at].get() : nullptr;
  // Without a button there is no place for the effect, but the choice is still answered below.
  if (m_choiceFX && button) {
    platform::Instantiate(m_choiceFX, button->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  onChoiceDone->Invoke(index == m_trueChoiceIndex);
}
