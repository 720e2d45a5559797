#pragma once
// Opens a web address in the desktop's browser. Only http and https addresses are opened,
// and the opener program gets the address as its own argument (no shell ever reads it), so
// an address cannot run anything.
#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

class ExternalBrowser {
 public:
  // Checks the address, starts "xdg-open" on it and lets it run on its own.
  static bool Open(const std::string& url);
  // Starts `program` (looked up on PATH) with the one argument `url`; the caller waits for it.
  static std::optional<pid_t> Spawn(const std::string& program, const std::string& url);
};

}  // namespace platform
