// Audio sources in the headless setup: a clip plays for exactly its length of game-loop
// time, whether the silent device plays it, the system times a clip no device can play,
// or no audio system runs at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/io/AssetPaths.h"
#include "support/TestWorld.h"
#include "support/WavBytes.h"

using platform::AudioClip;
using platform::AudioSource;

namespace {

enum class Playback {
  NoSystem,    // no audio system: the source times the clip itself
  Device,      // the silent device plays a WAV file from the asset folder
  Deviceless,  // the system runs, but the clip has no file a device could play
};

std::string Name(const testing::TestParamInfo<Playback>& info) {
  switch (info.param) {
    case Playback::NoSystem:
      return "NoSystem";
    case Playback::Device:
      return "Device";
    case Playback::Deviceless:
      return "Deviceless";
  }
  return "Unknown";
}

class AudioSourceTest : public testing::TestWithParam<Playback> {
 protected:
  void SetUp() override {
    platform::AssetPaths::SetRoot(m_assets.path());
    platform::AudioClipLoader::Install();
    if (GetParam() != Playback::NoSystem) AddSystem();
  }
  void TearDown() override { platform::AssetPaths::SetRoot(""); }

  void AddSystem() {
    auto device = std::make_unique<platform::NullAudioDevice>();
    m_device = device.get();
    m_world.engine().AddSystem(std::make_shared<platform::AudioSystem>(std::move(device)));
  }

  // A clip of `seconds`, made the way this run plays it.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    if (GetParam() == Playback::Deviceless) return std::make_shared<AudioClip>(name, seconds);
    constexpr uint32_t kRate = 8000;
    wavbytes::Write(m_assets.File(name + ".wav"), wavbytes::Silence(static_cast<uint32_t>(seconds * kRate), kRate));
    return platform::Resources::Load<AudioClip>(name);
  }

  AudioSource& Source(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto& source = platform::GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip(std::move(clip));
    source.loop(loop);
    return source;
  }

  support::TestWorld m_world;
  support::TempDir m_assets;
  platform::NullAudioDevice* m_device = nullptr;
};

// Starts a source from its Update, as game code does, in the first frame it runs.
class StartsSound : public platform::Behaviour {
 public:
  AudioSource* source = nullptr;
  void Update() override {
    if (source) source->Play();
    source = nullptr;
  }
};

INSTANTIATE_TEST_SUITE_P(Audio, AudioSourceTest,
                         testing::Values(Playback::NoSystem, Playback::Device, Playback::Deviceless), Name);

TEST_P(AudioSourceTest, PlaysForExactlyItsLengthOfFrameTime) {
  struct Case {
    double dt;
    double length;
    int frames;  // frames after which the clip is over
  };
  const Case cases[] = {{0.25, 1.0, 4}, {1.0 / 60.0, 0.5, 30}, {0.1, 0.3, 3}, {1.0 / 30.0, 1.0, 30}};
  int n = 0;
  for (const Case& c : cases) {
    AudioSource& source = Source(Clip("clip" + std::to_string(n++), c.length));
    source.Play();
    for (int frame = 1; frame < c.frames; ++frame) {
      m_world.Step(1, c.dt);
      ASSERT_TRUE(source.isPlaying()) << "length " << c.length << ", frame " << frame;
    }
    m_world.Step(1, c.dt);
    EXPECT_FALSE(source.isPlaying()) << "length " << c.length << " is over after " << c.frames << " frames";
  }
}

TEST_P(AudioSourceTest, ASoundStartedAfterALongFrameIsNotChargedForIt) {
  AudioSource& source = Source(Clip("late", 1.0));
  platform::GameObject::Create("Game").AddComponent<StartsSound>().source = &source;
  m_world.Step(1, 0.9);  // a stall, then the frame that starts the sound
  ASSERT_TRUE(source.isPlaying());
  m_world.Step(3, 0.25);
  EXPECT_TRUE(source.isPlaying()) << "0.75 s of a 1 s clip have passed since it started";
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, ALoopedClipKeepsPlayingUntilStopped) {
  AudioSource& source = Source(Clip("loop", 0.5), true);
  source.Play();
  m_world.StepSeconds(3.0);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  m_world.Step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PlayingAgainStartsTheClipFromItsBeginning) {
  AudioSource& source = Source(Clip("again", 1.0));
  source.Play();
  m_world.Step(3, 0.25);
  source.Play();
  m_world.Step(3, 0.25);
  EXPECT_TRUE(source.isPlaying()) << "the second play has had 0.75 s of a 1 s clip";
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, ChangingTheClipOrLoopWhilePlayingWaitsForTheNextPlay) {
  AudioSource& source = Source(Clip("first", 1.0));
  source.Play();
  source.clip(nullptr);
  source.loop(true);
  m_world.Step(3, 0.25);
  EXPECT_TRUE(source.isPlaying());
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source.isPlaying()) << "the sound plays out as it was started";
}

TEST_P(AudioSourceTest, MutingSilencesWithoutStopping) {
  AudioSource& source = Source(Clip("muted", 1.0));
  source.mute(true);
  source.Play();
  m_world.Step(3, 0.25);
  EXPECT_TRUE(source.isPlaying());
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, NoClipOrAnEmptyClipPlaysNothing) {
  AudioSource& none = Source(nullptr);
  none.Play();
  EXPECT_FALSE(none.isPlaying());
  AudioSource& empty = Source(std::make_shared<AudioClip>("empty", 0.0), true);
  empty.Play();
  EXPECT_FALSE(empty.isPlaying()) << "a clip with no sound in it is over before it starts, looped or not";
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDeactivationStops) {
  std::shared_ptr<AudioClip> clip = Clip("awake", 1.0);
  AudioSource* source = nullptr;
  {
    platform::BuildScope build;  // content sets the fields before the source wakes
    source = &platform::GameObject::Create("Jukebox").AddComponent<AudioSource>();
    source->clip(clip);
  }
  EXPECT_TRUE(source->isPlaying());
  m_world.Step(2, 0.25);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject().SetActive(true);
  m_world.Step(3, 0.25);
  EXPECT_TRUE(source->isPlaying()) << "activated again, the clip starts over";
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, ASourceThatDoesNotPlayOnAwakeWaitsForPlay) {
  AudioSource* source = nullptr;
  {
    platform::BuildScope build;
    source = &platform::GameObject::Create("Click").AddComponent<AudioSource>();
    source->clip(Clip("click", 0.5));
    source->playOnAwake = false;
  }
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_P(AudioSourceTest, PauseStopsTheSound) {
  AudioSource& source = Source(Clip("paused", 1.0), true);
  source.Play();
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
}

// The app in the background holds every sound where it is.
class AudioPauseTest : public AudioSourceTest {};
INSTANTIATE_TEST_SUITE_P(Audio, AudioPauseTest, testing::Values(Playback::Device, Playback::Deviceless), Name);

TEST_P(AudioPauseTest, SoundsWaitWhileTheAppIsPaused) {
  AudioSource& source = Source(Clip("held", 1.0));
  source.Play();
  m_world.Step(2, 0.25);
  m_world.engine().SetPaused(true);
  m_world.StepSeconds(5.0, 0.25);
  EXPECT_TRUE(source.isPlaying());
  m_world.engine().SetPaused(false);
  m_world.Step(1, 0.25);
  EXPECT_TRUE(source.isPlaying());
  m_world.Step(1, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

// What the device is told: volumes, mute, groups and the mixer's levels.
class AudioSourceDeviceTest : public AudioSourceTest {};
INSTANTIATE_TEST_SUITE_P(Audio, AudioSourceDeviceTest, testing::Values(Playback::Device), Name);

TEST_P(AudioSourceDeviceTest, MuteSilencesTheChannelAndUnmuteGivesItsVolumeBack) {
  AudioSource& source = Source(Clip("voice", 1.0));
  source.volume(0.5f);
  source.Play();
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(source.channel()), 0.5f);
  source.mute(true);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(source.channel()), 0.0f);
  source.mute(false);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(source.channel()), 0.5f);
  source.volume(3.0f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "volumes stay within 0..1";
}

TEST_P(AudioSourceDeviceTest, TheMixerLevelsOfItsGroupAndOfTheMasterAreHeard) {
  auto mixer = platform::AudioMixer::Main();
  AudioSource& music = Source(Clip("music", 1.0), true);
  music.outputAudioMixerGroup(mixer->FindGroup("Music"));
  AudioSource& plain = Source(Clip("plain", 1.0), true);
  music.Play();
  plain.Play();

  mixer->SetFloat("Music", -20.0f);
  mixer->SetFloat("Sfx", -80.0f);
  EXPECT_NEAR(m_device->EffectiveVolume(music.channel()), 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(plain.channel()), 1.0f) << "a source with no group hears the master only";

  mixer->SetFloat("Master", -80.0f);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(music.channel()), 0.0f);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(plain.channel()), 0.0f);

  music.outputAudioMixerGroup(mixer->FindGroup("Sfx"));
  mixer->SetFloat("Master", 0.0f);
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(music.channel()), 0.0f) << "moved to the silenced effects group";
}

TEST_P(AudioSourceDeviceTest, DestroyingTheSourceGivesItsChannelBack) {
  AudioSource& source = Source(Clip("gone", 1.0), true);
  source.Play();
  const platform::AudioChannelId channel = source.channel();
  ASSERT_TRUE(m_device->IsPlaying(channel));
  platform::Object::Destroy(&source.gameObject());
  m_world.Step();
  EXPECT_FALSE(m_device->IsPlaying(channel));
  EXPECT_FLOAT_EQ(m_device->EffectiveVolume(channel), 0.0f) << "the device no longer knows the channel";
}

}  // namespace
