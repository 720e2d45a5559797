#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  bool console = true;
  std::FILE* file = nullptr;
  int nextToken = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "[debug] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
    default:
      return "";
  }
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.level || level == LogLevel::None) return;
    const char* prefix = Prefix(level);
    if (s.console) {
      std::FILE* out = level >= LogLevel::Warning ? stderr : stdout;
      std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
      std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
      std::fflush(s.file);
    }
    sinks = s.sinks;
  }
  // Sinks run outside the lock so that a sink may log itself.
  LogLine line{level, std::string(text)};
  for (auto& [token, sink] : sinks) sink(line);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().level = level;
}

LogLevel Log::GetLevel() {
  std::lock_guard lock(State().mutex);
  return State().level;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  static const std::pair<std::string_view, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                                {"info", LogLevel::Info},
                                                                {"warning", LogLevel::Warning},
                                                                {"error", LogLevel::Error},
                                                                {"none", LogLevel::None}};
  for (auto& [n, l] : names) {
    if (n == name) {
      out = l;
      return true;
    }
  }
  return false;
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  LogState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::CloseFile() { OpenFile(""); }

void Log::SetConsole(bool on) {
  std::lock_guard lock(State().mutex);
  State().console = on;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int token = State().nextToken++;
  State().sinks.emplace_back(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == token) {
      sinks.erase(it);
      return;
    }
  }
}

LogCapture::LogCapture() {
  m_token = Log::AddSink([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_token); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const LogLine& l : m_lines) {
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const LogLine& l : m_lines) {
    if (l.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace platform
