#include "platform/host/PublisherHost.h"

#include "platform/host/HostCallError.h"

namespace platform {

PublisherHost::PublisherHost(std::shared_ptr<JsonLineSink> journal) : m_journal(std::move(journal)) {}

void PublisherHost::PostMessage(HostMessage message) {
  std::lock_guard lock(m_mutex);
  m_messages.push_back(std::move(message));
}

void PublisherHost::DrainMessages(const std::function<void(const HostMessage&)>& deliver) {
  std::deque<HostMessage> batch;
  {
    std::lock_guard lock(m_mutex);
    batch.swap(m_messages);
  }
  // Delivered outside the lock: a handler may call the host, which may post again.
  for (const HostMessage& message : batch) deliver(message);
}

size_t PublisherHost::PendingMessages() const {
  std::lock_guard lock(m_mutex);
  return m_messages.size();
}

void PublisherHost::PostAdResult(const std::string& adName, bool success) {
  PostMessage({kAdObject, kVideoCallBack, adName + "#" + (success ? "true" : "false")});
}

std::string PublisherHost::Text(const HostValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  return "";
}

Json PublisherHost::ToJson(const HostValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  if (auto* i = std::get_if<int>(&value)) return *i;
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  return nullptr;
}

Json PublisherHost::ToJson(const HostArgs& args) {
  Json list = Json::array();
  for (const HostArg& arg : args) {
    if (auto* s = std::get_if<std::string>(&arg)) list.push_back(*s);
    if (auto* i = std::get_if<int>(&arg)) list.push_back(*i);
    if (auto* f = std::get_if<float>(&arg)) list.push_back(JsonLineSink::Number(*f));
    if (auto* b = std::get_if<bool>(&arg)) list.push_back(*b);
  }
  return list;
}

Json PublisherHost::CallLine(const std::string& className, const std::string& method, const HostArgs& args) const {
  Json line{{"call", className.empty() ? "activity" : "static"}};
  if (!className.empty()) line["class"] = className;
  line["method"] = method;
  line["arguments"] = ToJson(args);
  return line;
}

void PublisherHost::Journal(const std::string& className, const std::string& method, const HostArgs& args,
                            const HostValue& answer) {
  if (!m_journal) return;
  Json line = CallLine(className, method, args);
  line["answer"] = ToJson(answer);
  m_journal->Write(line);
}

void PublisherHost::JournalFailure(const std::string& className, const std::string& method, const HostArgs& args,
                                   const std::string& error) {
  if (!m_journal) return;
  Json line = CallLine(className, method, args);
  line["error"] = error;
  m_journal->Write(line);
}

const std::string& PublisherHost::TextArg(const std::string& method, const HostArgs& args, size_t index) {
  const std::string* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
  if (!text) throw HostCallError(method + ": argument " + std::to_string(index) + " must be a text");
  return *text;
}

int PublisherHost::IntArg(const std::string& method, const HostArgs& args, size_t index) {
  const int* value = index < args.size() ? std::get_if<int>(&args[index]) : nullptr;
  if (!value) throw HostCallError(method + ": argument " + std::to_string(index) + " must be an int");
  return *value;
}

}  // namespace platform
