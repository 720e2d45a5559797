#pragma once
// "MugshotScene": a face mugshot played by the built-in player, for looking at the kind on
// its own (`detective --scene MugshotScene`).
namespace content {

class MugshotScene {
 public:
  static constexpr const char* kName = "MugshotScene";

  static void Build();
};

}  // namespace content
