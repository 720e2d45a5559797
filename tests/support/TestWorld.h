#pragma once
// A running engine for one test with the game's private folder: a fresh temporary folder
// and preference store, so a restart reads back what the last run wrote.
#include <string>

#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace support {

using TestWorldOptions = TestEngineOptions;

// The folder is made before the engine starts and removed after it stops.
struct PrivateFolder {
  TempDir folder;
};

class TestWorld : private PrivateFolder, public TestEngine {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld() override;

  const std::string& dataDir() const { return folder.path(); }

  // A fresh engine over the same private folder (a restart of the game).
  void Restart();

 private:
  static TestWorldOptions OpenFolder(TestWorldOptions options, const std::string& folder);
};

}  // namespace support
