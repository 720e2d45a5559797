// The sound settings set the mixer's levels, and the scene-wide mute reaches every source.
#include <gtest/gtest.h>

#include "app/SceneAudioSources.h"
#include "data/GameAssets.h"
#include "platform/audio/AudioMixer.h"
#include "tests/audio/AudioFixture.h"

namespace audiotest {
namespace {

using AudioHooksTest = AudioFixture;

float Level(const char* parameter) {
  float decibels = 1.0f;
  EXPECT_TRUE(platform::AudioMixer::Main()->GetFloat(parameter, decibels)) << parameter;
  return decibels;
}

TEST_F(AudioHooksTest, TheSoundSettingsSetTheMixerLevels) {
  GameAssets assets;
  AudioHooks::BindMixer(assets);
  GameDatas settings;
  settings.assets = &assets;

  settings.isSoundActive(false);
  EXPECT_FLOAT_EQ(Level("Master"), -80.0f);
  settings.isSoundActive(true);
  EXPECT_FLOAT_EQ(Level("Master"), 0.0f);

  struct Case {
    float volume;
    float decibels;
  };
  for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -40.0f}, Case{0.25f, -60.0f}, Case{0.0f, -80.0f}}) {
    settings.musicVolume(c.volume);
    settings.sfxVolume(c.volume);
    EXPECT_FLOAT_EQ(Level("Music"), c.decibels) << c.volume;
    EXPECT_FLOAT_EQ(Level("Sfx"), c.decibels) << c.volume;
  }
}

TEST_F(AudioHooksTest, SoundOffSilencesTheDevice) {
  GameAssets assets;
  AudioHooks::BindMixer(assets);
  GameDatas settings;
  settings.assets = &assets;
  platform::AudioSource& radio = OtherSource("brushing");
  radio.Play();
  settings.isSoundActive(false);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(radio.channel()), 0.0f);
  settings.isSoundActive(true);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(radio.channel()), 1.0f);
}

TEST_F(AudioHooksTest, MutingForAnAdGivesBackTheSoundOfExactlyTheSourcesItMuted) {
  platform::AudioSource& music = OtherSource("BGM");
  platform::AudioSource& quiet = OtherSource("click");
  quiet.mute(true);
  platform::AudioSource& inactive = OtherSource("match");
  inactive.gameObject().SetActive(false);

  std::vector<SceneAudioSources::Source> muted = SceneAudioSources::MuteUnmuted();
  EXPECT_EQ(muted.size(), 2u) << "the music and the inactive source";
  EXPECT_TRUE(music.mute());
  EXPECT_TRUE(inactive.mute());

  for (const SceneAudioSources::Source& source : muted) source.setMute(false);
  EXPECT_FALSE(music.mute());
  EXPECT_FALSE(inactive.mute());
  EXPECT_TRUE(quiet.mute()) << "a source muted before the ad stays muted";
}

TEST_F(AudioHooksTest, ASourceGoneDuringTheAdIsLeftAlone) {
  platform::AudioSource& music = OtherSource("BGM");
  std::vector<SceneAudioSources::Source> muted = SceneAudioSources::MuteUnmuted();
  ASSERT_EQ(muted.size(), 1u);
  platform::Object::Destroy(&music.gameObject());
  world().Step();
  EXPECT_TRUE(muted.front().isMuted());
  muted.front().setMute(false);  // nothing to give the sound back to
  EXPECT_TRUE(SceneAudioSources::All().empty());
}

}  // namespace
}  // namespace audiotest
