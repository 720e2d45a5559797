#pragma once
// Plain log lines to stdout and to the log file in the private folder.
// Tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are dropped (sinks and capture alike).
  static void SetLevel(LogLevel level);
  static LogLevel GetLevel();
  static bool ParseLevel(std::string_view name, LogLevel& out);

  // Appends every line to this file from now on; empty path closes it.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  // Whether lines also go to stdout (off in tests).
  static void SetConsole(bool on);

  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int token);
};

// Collects every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return m_lines; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { m_lines.clear(); }

 private:
  std::vector<LogLine> m_lines;
  int m_token;
};

}  // namespace platform
