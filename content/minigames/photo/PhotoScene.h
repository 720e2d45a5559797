#pragma once
// "PhotoScene": a crime scene photographed by the built-in player, for looking at the kind
// on its own (`detective --scene PhotoScene`). Started without the boot scene, it makes
// the application manager the game assets come from (they name the photographs' textures).
namespace content {

class PhotoScene {
 public:
  static constexpr const char* kName = "PhotoScene";

  static void Build();
};

}  // namespace content
