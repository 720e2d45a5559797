#include "game/TouchManager.h"

#include "platform/input/Input.h"

void TouchManager::Update() {
  if (platform::Input::touchCount() > 0) {
    m_firstTouch = platform::Input::GetTouch(0);
  } else {
    m_firstTouch.reset();
  }
}
