#include "platform/device/MemoryNotifications.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void MemoryNotifications::RegisterChannel(const NotificationChannel& channel) {
  for (NotificationChannel& known : m_channels) {
    if (known.id == channel.id) {
      known = channel;
      return;
    }
  }
  m_channels.push_back(channel);
}

int MemoryNotifications::Schedule(const ScheduledNotification& notification) {
  if (!HasChannel(notification.channel)) {
    // The phone drops a notification posted to a channel it does not know.
    Log::Warning("LocalNotifications - no channel '" + notification.channel + "', notification dropped");
    return 0;
  }
  ScheduledNotification entry = notification;
  if (entry.id <= 0) entry.id = m_lastId + 1;
  m_lastId = std::max(m_lastId, entry.id);
  auto same = std::find_if(m_scheduled.begin(), m_scheduled.end(),
                           [&](const ScheduledNotification& n) { return n.id == entry.id; });
  if (same != m_scheduled.end()) {
    *same = entry;
  } else {
    m_scheduled.push_back(entry);
  }
  Changed();
  return entry.id;
}

void MemoryNotifications::CancelAll() {
  m_scheduled.clear();
  Changed();
}

void MemoryNotifications::ReplaceAll(const std::vector<ScheduledNotification>& notifications) {
  const std::vector<ScheduledNotification> before = m_scheduled;
  m_replacing = true;
  CancelAll();
  m_lastId = 0;
  for (const ScheduledNotification& n : notifications) Schedule(n);
  m_replacing = false;
  if (m_scheduled != before) Changed();
}

void MemoryNotifications::Changed() {
  if (!m_replacing) OnScheduleChanged();
}

void MemoryNotifications::Restore(std::vector<ScheduledNotification> scheduled) {
  m_scheduled = std::move(scheduled);
  for (const ScheduledNotification& n : m_scheduled) m_lastId = std::max(m_lastId, n.id);
}

bool MemoryNotifications::HasChannel(const std::string& id) const {
  return std::any_of(m_channels.begin(), m_channels.end(), [&](const NotificationChannel& c) { return c.id == id; });
}

}  // namespace platform
