// Every sound the game names is a clip the sound generator writes into the asset folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioClipPath.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "support/TestWorld.h"

TEST(AudioClipPath, EveryNamedSoundIsAGeneratedClip) {
  support::TestWorld world;
  platform::AssetPaths::SetRoot(std::string(DETECTIVE_BINARY_DIR) + "/assets");
  platform::AudioClipLoader::Install();
  std::set<std::string> names;
  for (const char* name : AudioClipPath::all) {
    names.insert(name);
    auto clip = platform::Resources::Load<platform::AudioClip>(name);
    EXPECT_GT(clip->length(), 0.0) << name << ".wav is missing or empty: build the `assets` target";
  }
  EXPECT_EQ(names.size(), AudioClipPath::all.size()) << "no name twice";
  platform::AssetPaths::SetRoot("");
}
