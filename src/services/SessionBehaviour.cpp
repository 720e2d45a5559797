#include "services/SessionBehaviour.h"

#include "platform/core/Time.h"
#include "services/GameEvents.h"

void SessionBehaviour::OnApplicationFocus(bool focused) {
  if (focused)
    GameEvents::lastFocusTime = platform::Time::unscaledTime();
  else
    GameEvents::SessionTimeEvent();
}
