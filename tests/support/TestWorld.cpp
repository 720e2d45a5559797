#include "support/TestWorld.h"

#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"

namespace support {
namespace {

void OpenPrivateFolder(const std::string& folder) {
  platform::Storage::SetPrivateFolder(folder);
  platform::PlayerPrefs::Open(platform::Storage::PathInPrivateFolder("prefs.json"));
}

}  // namespace

// The folder and the store are open before the engine starts (content may read them).
TestWorldOptions TestWorld::OpenFolder(TestWorldOptions options, const std::string& folder) {
  OpenPrivateFolder(folder);
  return options;
}

TestWorld::TestWorld(TestWorldOptions options) : TestEngine(OpenFolder(std::move(options), folder.path())) {}

TestWorld::~TestWorld() {
  StopEngine();
  platform::PlayerPrefs::Close();
}

void TestWorld::Restart() {
  StopEngine();
  platform::PlayerPrefs::Close();
  OpenPrivateFolder(folder.path());
  StartEngine();
}

}  // namespace support
