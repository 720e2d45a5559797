#include "platform/device/DesktopNotifications.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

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
  ScheduledNotification n;
  std::string deliveryTime;
  JsonFieldReader reader(entry, "");
  reader.Required("id", n.id);
  reader.Required("deliveryTime", deliveryTime);
  reader.Field("channel", n.channel);
  reader.Field("title", n.title);
  reader.Field("body", n.body);
  reader.Field("largeIcon", n.largeIcon);
  reader.Field("smallIcon", n.smallIcon);
  if (!reader.ok() || n.id <= 0 || !ParseUtcText(deliveryTime, n.deliveryTime)) return false;
  out = std::move(n);
  return true;
}

void DesktopNotifications::OnScheduleChanged() {
  Json list = Json::array();
  for (const ScheduledNotification& n : Scheduled()) list.push_back(ToJson(n));
  AtomicFile::Write(m_path, list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void DesktopNotifications::ReadBack() {
  std::error_code missing;
  if (!std::filesystem::exists(m_path, missing)) return;  // nothing scheduled yet
  // Only the program that owns the folder writes the file: what an earlier run left
  // half-written is of no use.
  AtomicFile::RemoveLeftovers(m_path);
  std::string error;
  std::optional<Json> list;
  if (auto text = AtomicFile::Read(m_path, &error)) {
    list = JsonFieldReader::Parse(*text, error);
    if (list && !list->is_array()) {
      error = "not a list of notifications";
      list.reset();
    }
  }
  if (!list) {
    // The schedule is rebuilt at the next pause; the file is kept for whoever wants to look.
    const auto stamp = static_cast<uint32_t>(DateTime::UtcNow().Seconds());
    std::string moveError;
    const std::string aside = AtomicFile::MoveAside(m_path, "corrupt", stamp, &moveError);
    Log::Error("LocalNotifications - unreadable " + m_path + " (" + error + "), starting empty; " +
               (aside.empty() ? moveError : "kept aside as " + aside));
    return;
  }
  std::vector<ScheduledNotification> kept;
  for (const Json& entry : *list) {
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
