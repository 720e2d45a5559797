#pragma once
// Runs the game: sets up the private folder, the log, the settings store, the clock and
// the device services, registers the content, boots scene 0 and runs the frame loop
// until the frame or time limit, a closed window, a signal or the game's own quit.
// Every way out is a normal quit: the engine's quit notifications run (the game saves
// on them) and the program exits 0.
#include <memory>
#include <string>

#include "CommandLine.h"
#include "platform/core/Clock.h"

class GameHost {
 public:
  explicit GameHost(Options options) : m_options(std::move(options)) {}
  int Run();

 private:
  bool PrepareFolder();
  std::shared_ptr<platform::Clock> MakeClock();
  void ChooseLanguage();
  bool LimitReached(long frames, double seconds) const;
  // One log line when a scene's first frame has been drawn.
  static void AnnounceFirstFrame(const std::string& scene, long frame);

  Options m_options;
  std::shared_ptr<platform::ManualClock> m_manualClock;
  double m_frameDt = 1.0 / 60.0;
};
