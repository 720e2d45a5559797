#include "platform/ExternalBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool ExternalBrowser::IsWebAddress(const std::string& url) {
  size_t hostStart;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') {
    return false;
  }
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
  }
  return true;
}

std::optional<pid_t> ExternalBrowser::Spawn(const std::string& program, const std::string& url) {
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("cannot start " + program + " (error " + std::to_string(error) + ")");
    return std::nullopt;
  }
  return pid;
}

bool ExternalBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("not a web address, not opened: '" + url + "'");
    return false;
  }
  auto pid = Spawn("xdg-open", url);
  if (!pid) return false;
  // The opener hands the page to the browser and ends; reap it so it leaves no zombie.
  std::thread([p = *pid] {
    int status = 0;
    waitpid(p, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform
