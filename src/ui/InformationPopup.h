#pragma once
// A stock message box: a title, a message and a close button.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AClosablePopup.h"

namespace Tarvel::UI {

class InformationPopup : public AClosablePopup {
 public:
  // set by content
  platform::Ref<platform::Text> m_title;
  platform::Ref<platform::Text> m_message;

  void title(const std::string& value) {
    if (platform::Text* text = m_title.get()) text->text = value;
  }
  void message(const std::string& value) {
    if (platform::Text* text = m_message.get()) text->text = value;
  }
};

}  // namespace Tarvel::UI
