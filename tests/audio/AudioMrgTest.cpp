// The audio manager: named sounds over the source pool, the music at creation, and the sound
// setting muting every source.
#include <gtest/gtest.h>

#include "audio/AudioClipPath.h"
#include "tests/audio/AudioFixture.h"

namespace audiotest {
namespace {

using AudioMrgTest = AudioFixture;

TEST_F(AudioMrgTest, CreationStartsTheMusicLoopedWhenSoundIsOn) {
  AudioMrg& manager = CreateManager();
  EXPECT_EQ(AudioMrg::instance(), &manager);
  ASSERT_EQ(manager.audioSourcePool().inuse.size(), 1u);
  platform::AudioSource* music = manager.audioSourcePool().inuse.front().get();
  EXPECT_EQ(music->clip(), Clip("BGM"));
  EXPECT_TRUE(music->loop());
  EXPECT_FALSE(music->mute());
  world().StepSeconds(20.0);
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::bgm)) << "the music loops past its 8 s";
}

TEST_F(AudioMrgTest, WithSoundOffTheMusicIsNotStartedAndSwitchingOnDoesNotStartIt) {
  datas().isSoundActive(false);
  AudioMrg& manager = CreateManager();
  EXPECT_TRUE(manager.audioSourcePool().inuse.empty());
  EXPECT_FALSE(manager.IsPlaying(AudioClipPath::bgm));
  datas().isSoundActive(true);
  manager.UpdateSoundState();
  EXPECT_FALSE(manager.IsPlaying(AudioClipPath::bgm));
}

TEST_F(AudioMrgTest, WithSoundOffEverySoundStartsMutedWithEveryOtherSource) {
  AudioMrg& manager = CreateManager();
  platform::AudioSource& radio = OtherSource("brushing");
  radio.Play();
  datas().isSoundActive(false);
  manager.PlaySound(AudioClipPath::discover, false);
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::discover)) << "the sound still starts";
  for (platform::AudioSource* source : Sources()) EXPECT_TRUE(source->mute()) << source->gameObject().name;

  datas().isSoundActive(true);
  manager.UpdateSoundState();
  for (platform::AudioSource* source : Sources()) EXPECT_FALSE(source->mute()) << source->gameObject().name;
  EXPECT_TRUE(radio.isPlaying());
}

TEST_F(AudioMrgTest, AClipNameWithNoSoundHandsOutASourceThatPlaysNothing) {
  AudioMrg& manager = CreateManager();
  manager.PlaySound("no_such_sound", true);
  AudioSourcePool& pool = manager.audioSourcePool();
  platform::AudioSource* silent = pool.inuse.back().get();
  EXPECT_FALSE(silent->isPlaying());
  EXPECT_FALSE(manager.IsPlaying("no_such_sound"));
  EXPECT_EQ(world().logs().Count("AudioClip - no sound file for 'no_such_sound'"), 1);

  world().Step();
  EXPECT_EQ(manager.audioSourcePool().Play(Clip("click"), false), silent) << "recycled at the next sweep";
}

TEST_F(AudioMrgTest, TwoSoundsInOneFrameSweepOnce) {
  AudioMrg& manager = CreateManager();  // the music takes the first source
  AudioSourcePool& pool = manager.audioSourcePool();
  world().Step();
  platform::AudioSource* first = pool.Play(Clip("no_such_sound"), false);  // over at once
  platform::AudioSource* second = pool.Play(Clip("click"), false);
  EXPECT_NE(second, first) << "no second sweep in the same frame, so the ended source is not idle yet";
  EXPECT_EQ(pool.lastCheckFrame, platform::Time::frameCount());
  EXPECT_EQ(pool.inuse.size(), 3u);

  world().Step();
  EXPECT_EQ(pool.Play(Clip("match"), false), first) << "the next frame's sweep frees it";
  EXPECT_EQ(pool.inuse.size(), 3u) << "the music, the click still playing, the match";
  EXPECT_TRUE(pool.audioSources.empty());
}

TEST_F(AudioMrgTest, ThePoolGrowsOnlyWhenNoSourceIsIdleAndReusesTheOldestIdleFirst) {
  AudioMrg& manager = CreateManager();
  AudioSourcePool& pool = manager.audioSourcePool();
  platform::AudioSource* a = pool.Play(Clip("click"), false);
  platform::AudioSource* b = pool.Play(Clip("discover"), false);
  world().StepSeconds(1.0);
  EXPECT_EQ(pool.Play(Clip("match"), false), a);
  EXPECT_EQ(pool.Play(Clip("match"), false), b);
  EXPECT_EQ(Sources().size(), 3u) << "the music's source and the two reused ones";
  for (platform::AudioSource* source : Sources()) {
    if (source->clip() != Clip("BGM")) {
      EXPECT_EQ(source->gameObject().name, "audio Source");
    }
  }
}

TEST_F(AudioMrgTest, IsPlayingAsksTheFirstHandedOutSourceOfTheClip) {
  AudioMrg& manager = CreateManager();
  AudioSourcePool& pool = manager.audioSourcePool();
  platform::AudioSource* first = pool.Play(Clip("brushing"), true);
  pool.Play(Clip("brushing"), true);
  first->Stop();
  EXPECT_FALSE(manager.IsPlaying(AudioClipPath::brushing)) << "a later source playing the clip does not answer";

  // The looped caller then starts it once more; the stopped source is freed by that sweep.
  world().Step();
  manager.PlaySound(AudioClipPath::brushing, true);
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::brushing));
}

TEST_F(AudioMrgTest, AnEndedSourceStillHandedOutAnswersForItsClip) {
  AudioMrg& manager = CreateManager();
  manager.PlaySound(AudioClipPath::discover, false);
  world().Step(15);  // a quarter of a second
  manager.PlaySound(AudioClipPath::discover, false);
  world().Step(20);  // the first is over, the second is not
  EXPECT_FALSE(manager.IsPlaying(AudioClipPath::discover));
  EXPECT_TRUE(manager.audioSourcePool().inuse.back()->isPlaying());
}

TEST_F(AudioMrgTest, StopSoundStopsEverySourceOfTheClipAndLeavesThePoolToItsSweep) {
  AudioMrg& manager = CreateManager();
  AudioSourcePool& pool = manager.audioSourcePool();
  platform::AudioSource& radio = OtherSource("brushing");
  radio.Play();
  manager.PlaySound(AudioClipPath::brushing, true);
  manager.PlaySound(AudioClipPath::buttonClick, false);
  manager.StopSound(AudioClipPath::brushing);
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_FALSE(manager.IsPlaying(AudioClipPath::brushing));
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::buttonClick));
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::bgm));
  EXPECT_EQ(pool.inuse.size(), 3u) << "the lists are not touched";

  world().Step();
  manager.PlaySound(AudioClipPath::match, false);
  EXPECT_EQ(pool.inuse.size(), 3u) << "the sweep freed the stopped source, the match took it";
}

TEST_F(AudioMrgTest, StopSoundOfAClipNothingPlaysChangesNothing) {
  AudioMrg& manager = CreateManager();
  manager.PlaySound(AudioClipPath::buttonClick, false);
  manager.StopSound(AudioClipPath::discover);
  manager.StopSound("no_such_sound");
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::bgm));
  EXPECT_TRUE(manager.IsPlaying(AudioClipPath::buttonClick));
  EXPECT_EQ(manager.audioSourcePool().inuse.size(), 2u);
}

TEST_F(AudioMrgTest, InstanceIsGoneWithTheManager) {
  AudioMrg& manager = CreateManager();
  platform::Object::Destroy(&manager.gameObject());
  world().Step();
  EXPECT_EQ(AudioMrg::instance(), nullptr);
}

}  // namespace
}  // namespace audiotest
