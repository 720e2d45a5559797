#pragma once
// Underlines a label with a row of underscores laid over it: a copy of the label, stretched
// over it, as wide in underscores as the label's text.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TextUnderLine : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Text> targetText;

  void CreatUnderLine();

  // The label that draws the underline, once made.
  const platform::Ref<platform::Text>& underline() const { return m_underline; }

  void Start() override { CreatUnderLine(); }

 private:
  // A copy of the label's look (size, colour, alignment, wrapping) as a child of the label.
  static platform::Text& CloneLabel(const platform::Text& label);

  platform::Ref<platform::Text> m_underline;
};
