#include "platform/device/ExternalBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/core/Log.h"
#include "platform/io/WebAddress.h"

extern char** environ;

namespace platform {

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
  if (!WebAddress::IsWebAddress(url)) {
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
