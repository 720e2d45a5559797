// The rendering suites run with no display and no sound card: SDL's dummy video and
// audio drivers, chosen before any SDL call. Pictures are drawn by the software
// renderer into memory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Log.h"

namespace {

class SdlTestEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Log::SetConsole(false);
  }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SdlTestEnvironment);

}  // namespace
