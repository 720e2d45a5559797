#pragma once
// Notifications on a desktop: nothing pops up, but the schedule is kept in
// <private folder>/notifications.json, replaced whole each time it changes, so a person (or a
// test) can see what the phone would deliver. A schedule left by an earlier run is read back.
//
// The file is an array of {"id", "channel", "title", "body", "deliveryTime", "largeIcon",
// "smallIcon"}, where deliveryTime is ISO 8601 in UTC with a "Z" ("2024-05-02T07:00:00Z"),
// so the file reads the same whatever the machine's time zone.
#include <string>

#include "platform/core/Json.h"
#include "platform/device/MemoryNotifications.h"

namespace platform {

class DesktopNotifications : public MemoryNotifications {
 public:
  explicit DesktopNotifications(const std::string& privateFolder);

  const std::string& FilePath() const { return m_path; }

  static Json ToJson(const ScheduledNotification& notification);
  // False when the entry is not a notification this file could have held.
  static bool FromJson(const Json& entry, ScheduledNotification& out);

 protected:
  void OnScheduleChanged() override;

 private:
  void ReadBack();

  std::string m_path;
};

}  // namespace platform
