#pragma once
// "DemoScene": a small scene that shows what the engine draws, kept as an example for
// content authors: Chinese and Latin text, a radial fill sweeping round, a culprit's
// picture turning, a particle trail circling it, a second camera's view shown through a
// render texture, and a button that asks the publisher for a rewarded video and shows
// which answer came back. Everything moves on the game clock and the seeded streams, so
// a headless run draws the same frames every time.
#include <string>

namespace content {

class DemoScene {
 public:
  static constexpr const char* kName = "DemoScene";
  // The object layer only the second camera sees.
  static constexpr int kStageLayer = 8;
  static constexpr const char* kRewarded = "Reward claimed";
  static constexpr const char* kClosed = "Video closed";

  static void Build();
};

}  // namespace content
