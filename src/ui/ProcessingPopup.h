#pragma once
// The waiting overlay shown while the game waits on something (a purchase, a video). It is
// not one of the manager's popups: it never replaces the active popup, and back only hides it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {

class ProcessingPopup : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Text> m_message;
  platform::Ref<platform::GameObject> m_processIndicator;

  void message(const std::string& value) {
    if (platform::Text* text = m_message.get()) text->text = value;
  }
};

}  // namespace Tarvel::UI
