#pragma once
// "RotateScene": a glass turned by the built-in player until the fingerprint on it faces the
// camera, for looking at the kind on its own (`detective --scene RotateScene`).
namespace content {

class RotateScene {
 public:
  static constexpr const char* kName = "RotateScene";

  static void Build();
};

}  // namespace content
