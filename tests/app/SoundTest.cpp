// Muting every audio source of the scenes, touching only those whose state differs.
#include <gtest/gtest.h>

#include "app/ApplicationManager.h"
#include "support/TestWorld.h"
#include "tests/app/FakeAudioSources.h"

namespace {

using apptest::FakeAudioSources;

TEST(SoundTest, MutingAndUnmutingTouchOnlySourcesInTheOtherState) {
  support::TestWorld world;
  FakeAudioSources sources({false, true, false});
  ApplicationManager::MuteSound();
  EXPECT_EQ(sources.muted(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(sources.changes(), 2);
  ApplicationManager::UnMuteSound();
  EXPECT_EQ(sources.muted(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(sources.changes(), 5);
}

}  // namespace
