#pragma once
// The desktop's stand-in for the publisher's exit dialog: over a dimmed screen it asks
// whether to leave the game. "Quit" asks the engine to quit (the game saves on the way
// out); "Stay" puts the dialog away.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;
class Transform;

class ExitDialog : public Behaviour {
 public:
  // Builds it, hidden, over the whole of `parent` (a canvas's rectangle).
  static ExitDialog& Create(Transform& parent);

  void Show();
  bool shown() const;
  Button* quitButton() const { return m_quit.get(); }
  Button* stayButton() const { return m_stay.get(); }

 private:
  void Build();
  void OnQuit();
  void OnStay();

  Ref<Button> m_quit;
  Ref<Button> m_stay;
};

}  // namespace platform
