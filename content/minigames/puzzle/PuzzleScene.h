#pragma once
// "PuzzleScene": a torn letter put back together by the built-in player, for looking at the
// kind on its own (`detective --scene PuzzleScene`).
namespace content {

class PuzzleScene {
 public:
  static constexpr const char* kName = "PuzzleScene";

  static void Build();
};

}  // namespace content
