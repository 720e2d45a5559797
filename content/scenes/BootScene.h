#pragma once
// The first scene (build index 0): the application manager with the configuration, the
// asset catalogue and the player data, the first scene's manager, and the start-up
// component that opens the main scene.

namespace content {

class BootScene {
 public:
  static void Build();
};

}  // namespace content
