#include "platform/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TestWorld.h"
#include "support/WavBytes.h"

namespace {

using platform::AudioChannelId;
using platform::AudioClipId;
using platform::NullAudioDevice;

class NullAudioDeviceTest : public testing::Test {
 protected:
  void Frames(int count, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) device.Advance(dt);
  }
  NullAudioDevice device;
  AudioChannelId channel = device.CreateChannel("Sfx");
};

TEST_F(NullAudioDeviceTest, AClipPlaysForExactlyItsLengthOfFrames) {
  AudioClipId clip = device.AddClip(0.5);
  device.Play(channel, clip, false);
  Frames(29);
  EXPECT_TRUE(device.IsPlaying(channel));
  Frames(1);  // 30 frames of 1/60 s: the half second is over
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, PlayingAgainStartsFromTheBeginning) {
  AudioClipId clip = device.AddClip(1.0);
  device.Play(channel, clip, false);
  device.Advance(0.9);
  device.Play(channel, clip, false);
  device.Advance(0.9);
  EXPECT_TRUE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, ALoopPlaysUntilStopped) {
  device.Play(channel, device.AddClip(0.2), true);
  device.Advance(10.0);
  EXPECT_TRUE(device.IsPlaying(channel));
  device.Stop(channel);
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, PausedTimeDoesNotCount) {
  device.Play(channel, device.AddClip(0.5), false);
  device.SetPaused(true);
  device.Advance(5.0);
  EXPECT_TRUE(device.IsPlaying(channel));
  device.SetPaused(false);
  device.Advance(0.5);
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, AClipWithNoSoundOrNoClipDoesNotPlay) {
  platform::LogCapture logs;
  device.Play(channel, device.AddClip(0.0), true);
  EXPECT_FALSE(device.IsPlaying(channel));
  device.Play(channel, AudioClipId(99), false);
  EXPECT_FALSE(device.IsPlaying(channel));
  EXPECT_TRUE(logs.Contains("no clip 99"));
  EXPECT_FALSE(device.IsPlaying(AudioChannelId(99)));
}

TEST_F(NullAudioDeviceTest, UnloadingAClipStopsTheChannelsPlayingIt) {
  AudioClipId clip = device.AddClip(3.0);
  AudioChannelId other = device.CreateChannel("Music");
  device.Play(channel, clip, false);
  device.Play(other, device.AddClip(3.0), false);
  device.UnloadClip(clip);
  EXPECT_FALSE(device.IsPlaying(channel));
  EXPECT_TRUE(device.IsPlaying(other));
  EXPECT_EQ(device.ClipLength(clip), 0.0);
}

TEST_F(NullAudioDeviceTest, HeardVolumeIsMasterTimesGroupTimesChannel) {
  AudioChannelId music = device.CreateChannel("Music");
  device.SetMasterVolume(0.5f);
  device.SetGroupVolume("Sfx", 0.5f);
  device.SetChannelVolume(channel, 0.8f);
  EXPECT_FLOAT_EQ(device.EffectiveVolume(channel), 0.2f);
  EXPECT_FLOAT_EQ(device.EffectiveVolume(music), 0.5f);  // nobody set "Music": it is at 1
  device.SetChannelGroup(music, "Sfx");
  EXPECT_FLOAT_EQ(device.EffectiveVolume(music), 0.25f);
  device.SetChannelVolume(music, 4.0f);  // clamped to 1
  EXPECT_FLOAT_EQ(device.EffectiveVolume(music), 0.25f);
}

TEST_F(NullAudioDeviceTest, LoadsTheLengthOfAWavFile) {
  support::TempDir dir;
  std::string path = dir.path() + "/finish.wav";
  wavbytes::Write(path, wavbytes::Silence(33075, 22050, 1));
  AudioClipId clip = device.LoadClip(path);
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(device.ClipLength(clip), 1.5);

  platform::LogCapture logs;
  EXPECT_FALSE(device.LoadClip(dir.path() + "/nothing.wav"));
  EXPECT_TRUE(logs.Contains("nothing.wav"));
}

}  // namespace
