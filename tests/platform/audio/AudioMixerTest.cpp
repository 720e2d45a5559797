// The audio mixer: levels in decibels under the groups' names, heard as 10^(dB / 20).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/TestWorld.h"

using platform::AudioMixer;

TEST(AudioMixer, DecibelsBecomeLinearFactors) {
  struct Case {
    float decibels;
    float linear;
  };
  const Case cases[] = {{0.0f, 1.0f},     {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f},
                        {-60.0f, 0.001f}, {-80.0f, 0.0f},   {-200.0f, 0.0f}, {20.0f, 10.0f}};
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-5) << c.decibels;
}

TEST(AudioMixer, ExposesTheLevelOfEachGroupUnderItsName) {
  AudioMixer mixer;
  for (const char* name : {"Master", "Music", "Sfx"}) {
    float value = 1.0f;
    ASSERT_TRUE(mixer.GetFloat(name, value)) << name;
    EXPECT_FLOAT_EQ(value, 0.0f) << name << " starts at full level";
    ASSERT_TRUE(mixer.SetFloat(name, -40.0f)) << name;
    mixer.GetFloat(name, value);
    EXPECT_FLOAT_EQ(value, -40.0f) << name;
    EXPECT_NEAR(mixer.FindGroup(name)->linearVolume(), 0.01f, 1e-6) << name;
  }
  EXPECT_EQ(mixer.master()->name(), "Master");
  EXPECT_EQ(mixer.FindGroup("Music")->parent(), mixer.master().get());
}

TEST(AudioMixer, KeepsLevelsBetweenSilenceAndTwentyDecibels) {
  AudioMixer mixer;
  float value = 0.0f;
  mixer.SetFloat("Music", -300.0f);
  mixer.GetFloat("Music", value);
  EXPECT_FLOAT_EQ(value, -80.0f);
  mixer.SetFloat("Music", 50.0f);
  mixer.GetFloat("Music", value);
  EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST(AudioMixer, RefusesUnknownNamesAndValuesThatAreNotNumbers) {
  support::TestWorld world;
  AudioMixer mixer;
  float value = 7.0f;
  EXPECT_FALSE(mixer.SetFloat("Voice", -10.0f));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Warning, "AudioMixer - no exposed parameter 'Voice'"));
  EXPECT_FALSE(mixer.GetFloat("Voice", value));
  EXPECT_FLOAT_EQ(value, 7.0f);
  EXPECT_FALSE(mixer.SetFloat("Sfx", std::numeric_limits<float>::quiet_NaN()));
  mixer.GetFloat("Sfx", value);
  EXPECT_FLOAT_EQ(value, 0.0f) << "the level is unchanged";
}

TEST(AudioMixer, TheMainMixerIsOnePerEngine) {
  auto world = std::make_unique<support::TestWorld>();
  EXPECT_EQ(AudioMixer::Main(), AudioMixer::Main());
  AudioMixer::Main()->SetFloat("Master", -80.0f);
  world->Restart();
  float value = -1.0f;
  AudioMixer::Main()->GetFloat("Master", value);
  EXPECT_FLOAT_EQ(value, 0.0f) << "a new engine starts at full level";
}

TEST(AudioMixer, LevelsSetBeforeTheSystemStartsAreHeard) {
  support::TestWorld world;
  AudioMixer::Main()->SetFloat("Master", -20.0f);
  AudioMixer::Main()->SetFloat("Music", -6.0206f);
  auto device = std::make_unique<platform::NullAudioDevice>();
  platform::NullAudioDevice& silent = *device;
  world.engine().AddSystem(std::make_shared<platform::AudioSystem>(std::move(device)));
  const platform::AudioChannelId music = silent.CreateChannel("Music");
  const platform::AudioChannelId other = silent.CreateChannel("");
  EXPECT_NEAR(silent.EffectiveVolume(music), 0.05f, 1e-5);
  EXPECT_NEAR(silent.EffectiveVolume(other), 0.1f, 1e-5);
}
