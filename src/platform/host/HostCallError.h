#pragma once
// A host call that failed on the host's side: no such class or method, wrong arguments,
// or an exception inside the host.
#include <stdexcept>
#include <string>

namespace platform {

class HostCallError : public std::runtime_error {
 public:
  explicit HostCallError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
