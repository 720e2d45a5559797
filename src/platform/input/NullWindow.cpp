#include "platform/input/NullWindow.h"

#include <algorithm>

namespace platform {

std::vector<PlatformEvent> NullWindow::PollEvents() {
  std::vector<PlatformEvent> events(m_pending.begin(), m_pending.end());
  m_pending.clear();
  return events;
}

void NullWindow::Resize(glm::ivec2 drawableSize) {
  m_size = {std::max(0, drawableSize.x), std::max(0, drawableSize.y)};
  Inject(PlatformEvent::Resized(m_size));
}

}  // namespace platform
