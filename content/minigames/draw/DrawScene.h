#pragma once
// "DrawScene": a body outline traced by the built-in player, for looking at the kind on its
// own (`detective --scene DrawScene`).
namespace content {

class DrawScene {
 public:
  static constexpr const char* kName = "DrawScene";

  static void Build();
};

}  // namespace content
