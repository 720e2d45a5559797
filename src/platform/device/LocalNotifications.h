#pragma once
// Local notifications: channels registered at start, reminders scheduled for a delivery
// time, and a way to take every scheduled one back.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct ScheduledNotification {
  int id = 0;  // 0 asks the service for a fresh id
  std::string channel;
  std::string title;
  std::string body;
  int64_t deliveryTime = 0;  // UTC seconds since 1970-01-01
  std::string largeIcon;
  std::string smallIcon;

  bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // Registering a channel id again replaces its name, importance and description.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the notification's id, or 0 when its channel was never registered (nothing is
  // scheduled then). A notification given an id in use replaces the one scheduled under it.
  virtual int Schedule(const ScheduledNotification& notification) = 0;
  virtual void CancelAll() = 0;
  // Takes back every scheduled notification and schedules these instead, as one change: the
  // device hears of the new list once, and not at all when it is the list already scheduled.
  // Fresh ids count from 1 again, since nothing else is left scheduled.
  virtual void ReplaceAll(const std::vector<ScheduledNotification>& notifications) = 0;

  virtual std::vector<NotificationChannel> Channels() const = 0;
  // In the order they were scheduled.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace platform
