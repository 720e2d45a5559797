#pragma once
// Objects built inside the scope get their Awake and OnEnable when it closes, so a
// builder can wire a whole tree before any of it wakes.

namespace platform {

class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace platform
