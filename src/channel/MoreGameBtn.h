#pragma once
// The more-games button that the win popup carries: shown only on the one channel whose
// publisher has a more-games page, which it opens.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class MoreGameBtn : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Button> moreGameBtn;

  // false always hides the button; true shows it where the channel offers more games.
  void Show(bool toShow);
  void OpenMoreGame();

  void Start() override;
  void OnDestroy() override;
};
