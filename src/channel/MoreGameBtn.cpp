#include "channel/MoreGameBtn.h"

#include "channel/PayManager.h"
#include "data/Constant.h"

void MoreGameBtn::Start() {
  platform::Button* button = moreGameBtn.get();
  if (!button) return;
  button->gameObject().SetActive(Constant::IsOppoChannel());
  button->onClick.Add(this, &MoreGameBtn::OpenMoreGame);
}

void MoreGameBtn::OnDestroy() {
  if (platform::Button* button = moreGameBtn.get()) button->onClick.Remove(this, &MoreGameBtn::OpenMoreGame);
}

void MoreGameBtn::Show(bool toShow) {
  platform::Button* button = moreGameBtn.get();
  if (!button) return;
  button->gameObject().SetActive(toShow && Constant::IsOppoChannel());
}

void MoreGameBtn::OpenMoreGame() {
  if (Qx::PayManager* pay = Qx::PayManager::Instance()) pay->OpenMoreGame();
}
