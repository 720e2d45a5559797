#pragma once
// The scene where the game is played ("MainScene").

namespace content {

class MainScene {
 public:
  static void Build();
};

}  // namespace content
