#include "platform/device/DesktopNotifications.h"

#include "platform/io/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::string UtcText(int64_t seconds) { return DateTime(seconds, DateTimeKind::Utc).ToIsoString() + "Z"; }

bool ParseUtcText(const std::string& text, int64_t& seconds) {
  if (text.empty() || text.back() != 'Z') return false;
  auto parsed = DateTime::ParseIso(text.substr(0, text.size() - 1), DateTimeKind::Utc);
  if (!parsed) return false;
  seconds = parsed->Seconds();
  return true;
}

std::string Text(const Json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::string& privateFolder)
    : m_path(privateFolder + "/notifications.json") {
  ReadBack();
}

Json DesktopNotifications::ToJson(const ScheduledNotification& n) {
  return Json{{"id", n.id},
              {"channel", n.channel},
              {"title", n.title},
              {"body", n.body},
              {"deliveryTime", UtcText(n.deliveryTime)},
              {"largeIcon", n.largeIcon},
              {"smallIcon", n.smallIcon}};
}

bool DesktopNotifications::FromJson(const Json& entry, ScheduledNotification& out) {
  if (!entry.is_object()) return false;
  auto id = entry.find("id");
  if (id == entry.end() || !id->is_number_integer()) return false;
  ScheduledNotification n;
  n.id = id->get<int>();
  if (n.id <= 0 || !ParseUtcText(Text(entry, "deliveryTime"), n.deliveryTime)) return false;
  n.channel = Text(entry, "channel");
  n.title = Text(entry, "title");
  n.body = Text(entry, "body");
  n.largeIcon = Text(entry, "largeIcon");
  n.smallIcon = Text(entry, "smallIcon");
  out = std::move(n);
  return true;
}

void DesktopNotifications::OnScheduleChanged() {
  Json list = Json::array();
  for (const ScheduledNotification& n : Scheduled()) list.push_back(ToJson(n));
  AtomicFile::Write(m_path, list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void DesktopNotifications::ReadBack() {
  std::string error;
  auto text = AtomicFile::Read(m_path, &error);
  if (!text) return;  // nothing scheduled yet
  Json list = Json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    Log::Warning("LocalNotifications - " + m_path + " is not a list of notifications; starting empty");
    return;
  }
  std::vector<ScheduledNotification> kept;
  for (const Json& entry : list) {
    ScheduledNotification n;
    if (FromJson(entry, n)) {
      kept.push_back(std::move(n));
    } else {
      Log::Warning("LocalNotifications - unreadable entry in " + m_path + " skipped");
    }
  }
  Restore(std::move(kept));
}

}  // namespace platform
