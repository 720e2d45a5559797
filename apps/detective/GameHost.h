#pragma once
// Runs the game: sets up the private folder, the log, the settings store, the clock and
// the device services, registers the content, boots scene 0 and runs the frame loop
// until the frame or time limit, a closed window, a signal or the game's own quit.
// Every way out is a normal quit: the engine's quit notifications run (the game saves
// on them) and the program exits 0, or 1 when that save failed. The data folder is locked
// for the whole run: a second copy on the same folder exits 1 at once.
#include <memory>
#include <string>

#include "CommandLine.h"
#include "platform/core/Clock.h"
#include "platform/io/FolderLock.h"

class HostDevices;

class GameHost {
 public:
  explicit GameHost(Options options) : m_options(std::move(options)) {}
  int Run();

 private:
  bool PrepareFolder();
  std::shared_ptr<platform::Clock> MakeClock();
  void ChooseLanguage();
  // Pictures of the screens as they open, in the --screenshots folder; false when it
  // cannot be made.
  bool WatchScreens(HostDevices& host);
  bool LimitReached(long frames, double seconds) const;
  // One log line when a scene's first frame has been drawn.
  static void AnnounceFirstFrame(const std::string& scene, long frame);
  // False (and the reason on standard error) when the save made at quit failed.
  bool ReportSaveAtQuit() const;

  Options m_options;
  platform::FolderLock m_folderLock;
  std::shared_ptr<platform::ManualClock> m_manualClock;
  double m_frameDt = 1.0 / 60.0;
  int m_screenshotsTaken = 0;
};
