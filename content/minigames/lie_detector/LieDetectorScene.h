#pragma once
// "LieDetectorScene": a lie detector step played by the built-in player, which watches the
// traces for a few seconds and then taps the liar, for looking at the kind on its own
// (`detective --scene LieDetectorScene`).
namespace content {

class LieDetectorScene {
 public:
  static constexpr const char* kName = "LieDetectorScene";

  static void Build();
};

}  // namespace content
