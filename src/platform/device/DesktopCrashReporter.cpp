#include "platform/device/DesktopCrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Everything the handler reads is prepared here beforehand: a handler may not allocate.
struct HandlerState {
  char reportPrefix[4096] = {};  // "<private folder>/crash-"
  char appId[128] = {};
  volatile sig_atomic_t debug = 0;
  struct sigaction previous[kSignalCount] = {};
  stack_t previousStack = {};
  bool ownStack = false;
  const DesktopCrashReporter* owner = nullptr;
};

HandlerState g_state;
// A stack overflow leaves no room to run the handler on the faulting stack.
alignas(16) char g_alternateStack[64 * 1024];

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGBUS:
      return "SIGBUS";
    default:
      return "signal";
  }
}

void WriteText(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t n = ::write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Decimal digits of a non-negative number into `out` (at least 21 bytes).
void FormatNumber(long long value, char* out) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < 23);
  for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  out[n] = '\0';
}

void WriteReport(int fd, int signal, long long when) {
  char number[24];
  WriteText(fd, "crash report\nsignal: ");
  WriteText(fd, SignalName(signal));
  WriteText(fd, " (");
  FormatNumber(signal, number);
  WriteText(fd, number);
  WriteText(fd, ")\napp id: ");
  WriteText(fd, g_state.appId);
  WriteText(fd, "\ntime: ");
  FormatNumber(when, number);
  WriteText(fd, number);
  WriteText(fd, "\nbacktrace:\n");
  void* frames[64];
  int count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, fd);
}

void OnCrash(int signal) {
  long long when = static_cast<long long>(std::time(nullptr));
  char path[sizeof g_state.reportPrefix + 32];
  char number[24];
  FormatNumber(when < 0 ? 0 : when, number);
  size_t prefixLength = std::strlen(g_state.reportPrefix);
  std::memcpy(path, g_state.reportPrefix, prefixLength);
  std::memcpy(path + prefixLength, number, std::strlen(number));
  std::memcpy(path + prefixLength + std::strlen(number), ".txt", 5);

  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) {
    WriteReport(fd, signal, when);
    ::fsync(fd);
    ::close(fd);
  }
  if (g_state.debug || fd < 0) WriteReport(STDERR_FILENO, signal, when);

  // Die of the same signal: it stays blocked until this handler returns, then the
  // default action ends the process.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void CopyText(char* out, size_t size, const std::string& text) {
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace

DesktopCrashReporter::DesktopCrashReporter(const std::string& privateFolder) : m_folder(privateFolder) {}

DesktopCrashReporter::~DesktopCrashReporter() { Uninstall(); }

void DesktopCrashReporter::SetDebugMode(bool debug) {
  m_debug = debug;
  PublishState();
}

void DesktopCrashReporter::Init(const std::string& appId) {
  m_appId = appId;
  PublishState();
}

void DesktopCrashReporter::SetEnabled(bool enabled) {
  if (enabled) {
    Install();
  } else {
    Uninstall();
  }
  m_enabled = enabled;
}

void DesktopCrashReporter::PublishState() const {
  if (g_state.owner != this) return;
  std::string prefix = m_folder + "/crash-";
  if (prefix.size() >= sizeof g_state.reportPrefix) {
    Log::Warning("CrashReporter - private folder path too long, reports go to stderr");
    prefix.clear();
  }
  CopyText(g_state.reportPrefix, sizeof g_state.reportPrefix, prefix);
  CopyText(g_state.appId, sizeof g_state.appId, m_appId);
  g_state.debug = m_debug ? 1 : 0;
}

void DesktopCrashReporter::Install() {
  if (g_state.owner == this) return;
  if (g_state.owner == nullptr) {
    // The first backtrace loads its unwinder; do it now, not inside a handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t current{};
    sigaltstack(nullptr, &current);
    g_state.ownStack = (current.ss_flags & SS_DISABLE) != 0;
    if (g_state.ownStack) {
      stack_t stack{};
      stack.ss_sp = g_alternateStack;
      stack.ss_size = sizeof g_alternateStack;
      sigaltstack(&stack, &g_state.previousStack);
    }
  }
  bool takeOver = g_state.owner != nullptr;
  g_state.owner = this;
  PublishState();
  struct sigaction action {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    // A reporter taking over keeps the handlers that were there before the first one.
    sigaction(kSignals[i], &action, takeOver ? nullptr : &g_state.previous[i]);
  }
  Log::Info("CrashReporter - handler installed, reports in " + m_folder);
}

void DesktopCrashReporter::Uninstall() {
  if (g_state.owner != this) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_state.previous[i], nullptr);
  if (g_state.ownStack) sigaltstack(&g_state.previousStack, nullptr);
  g_state = HandlerState{};
}

}  // namespace platform
