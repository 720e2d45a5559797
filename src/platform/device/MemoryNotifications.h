#pragma once
// Notifications kept in memory: what tests read, and the bookkeeping under the desktop file.
#include "platform/device/LocalNotifications.h"

namespace platform {

class MemoryNotifications : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const ScheduledNotification& notification) override;
  void CancelAll() override;
  void ReplaceAll(const std::vector<ScheduledNotification>& notifications) override;

  std::vector<NotificationChannel> Channels() const override { return m_channels; }
  std::vector<ScheduledNotification> Scheduled() const override { return m_scheduled; }

 protected:
  // Called after every change of the schedule (once for a whole replacement).
  virtual void OnScheduleChanged() {}
  // Puts back a schedule kept from an earlier run (no change notice).
  void Restore(std::vector<ScheduledNotification> scheduled);

 private:
  bool HasChannel(const std::string& id) const;
  void Changed();

  std::vector<NotificationChannel> m_channels;
  std::vector<ScheduledNotification> m_scheduled;
  int m_lastId = 0;
  bool m_replacing = false;  // a replacement tells of its change once, at its end
};

}  // namespace platform
