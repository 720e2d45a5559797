// Clips by resource path from the asset folder, and what a path with no sound gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "support/TestWorld.h"
#include "support/WavBytes.h"

using platform::AudioClip;
using platform::Resources;

namespace {

class AudioClipLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Root());
    platform::AssetPaths::SetRoot(Root());
    platform::AudioClipLoader::Install();
  }
  void TearDown() override { platform::AssetPaths::SetRoot(""); }

  std::string Root() const { return m_folder.File("assets"); }
  void WriteClip(const std::string& relative, uint32_t frames, uint32_t rate = 8000) {
    wavbytes::Write(Root() + "/" + relative, wavbytes::Silence(frames, rate));
  }
  platform::NullAudioDevice& AddSystem() {
    auto device = std::make_unique<platform::NullAudioDevice>();
    platform::NullAudioDevice& silent = *device;
    m_world.engine().AddSystem(std::make_shared<platform::AudioSystem>(std::move(device)));
    return silent;
  }

  support::TestWorld m_world;
  support::TempDir m_folder;
};

TEST_F(AudioClipLoaderTest, AClipIsItsWavFileWithTheFilesLength) {
  WriteClip("click.wav", 4000);
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_EQ(std::filesystem::path(clip->file()).filename(), "click.wav");
  EXPECT_EQ(Resources::Load<AudioClip>("click"), clip) << "loaded once, then shared";
}

TEST_F(AudioClipLoaderTest, AMissingClipIsSilentAndReportedOnce) {
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("nothing_here");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 0.0);
  Resources::Load<AudioClip>("nothing_here");
  EXPECT_EQ(m_world.logs().Count("AudioClip - no sound file for 'nothing_here'"), 1);

  AddSystem();
  auto& source = platform::GameObject::Create("Speaker").AddComponent<platform::AudioSource>();
  source.clip(clip);
  source.loop(true);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioClipLoaderTest, OnlyFilesInsideTheAssetFolderAreRead) {
  wavbytes::Write(m_folder.File("outside.wav"), wavbytes::Silence(8000, 8000));
  EXPECT_DOUBLE_EQ(Resources::Load<AudioClip>("../outside")->length(), 0.0);
  EXPECT_DOUBLE_EQ(Resources::Load<AudioClip>(m_folder.File("outside"))->length(), 0.0);
}

TEST_F(AudioClipLoaderTest, AFileThatIsNotASoundGivesASilentClip) {
  std::ofstream(Root() + "/broken.wav") << "not a sound at all";
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("broken");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 0.0);
  EXPECT_FALSE(m_world.logs().Lines().empty());
}

TEST_F(AudioClipLoaderTest, AClipLoadedBeforeTheSystemStartsIsPlayedByItsDevice) {
  WriteClip("early.wav", 8000);
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("early");
  platform::NullAudioDevice& device = AddSystem();
  auto& source = platform::GameObject::Create("Speaker").AddComponent<platform::AudioSource>();
  source.clip(clip);
  source.Play();
  EXPECT_TRUE(device.IsPlaying(source.channel()));
  EXPECT_DOUBLE_EQ(device.ClipLength(device.ClipOf(source.channel())), 1.0);
}

}  // namespace
