#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TestWorld.h"
#include "support/WavBytes.h"

namespace {

using platform::SdlAudioDevice;

class SdlAudioDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    device = SdlAudioDevice::Open();
    ASSERT_TRUE(device) << "the dummy audio driver should always open";
  }
  std::string Clip(const std::string& name, uint32_t frames) {
    std::string path = dir.File(name);
    wavbytes::Write(path, wavbytes::Silence(frames, 22050, 1));
    return path;
  }
  support::TempDir dir;
  std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, AClipKnowsItsLengthWhateverTheMixerRate) {
  auto clip = device->LoadClip(Clip("finish.wav", 44100));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(device->ClipLength(clip), 2.0, 0.01);
}

TEST_F(SdlAudioDeviceTest, AChannelPlaysUntilStopped) {
  auto clip = device->LoadClip(Clip("music.wav", 22050 * 4));
  auto channel = device->CreateChannel("Music");
  device->Play(channel, clip, true);
  EXPECT_TRUE(device->IsPlaying(channel));
  device->Stop(channel);
  EXPECT_FALSE(device->IsPlaying(channel));
}

TEST_F(SdlAudioDeviceTest, ManyChannelsCanBeOpen) {
  auto clip = device->LoadClip(Clip("click.wav", 22050 * 4));
  std::vector<platform::AudioChannelId> channels;
  for (int i = 0; i < 40; ++i) channels.push_back(device->CreateChannel("Sfx"));
  for (auto channel : channels) {
    ASSERT_TRUE(channel);
    device->Play(channel, clip, true);
  }
  for (auto channel : channels) EXPECT_TRUE(device->IsPlaying(channel));
  device->UnloadClip(clip);
  for (auto channel : channels) EXPECT_FALSE(device->IsPlaying(channel));
}

TEST_F(SdlAudioDeviceTest, AMissingFileGivesNoClipAndALogLine) {
  platform::LogCapture logs;
  EXPECT_FALSE(device->LoadClip(dir.File("none.wav")));
  EXPECT_TRUE(logs.Contains("none.wav"));
}

}  // namespace
