// The click source: the first UISounds started keeps it, later ones go.
#include <gtest/gtest.h>

#include "audio/UISounds.h"
#include "tests/audio/AudioFixture.h"

namespace audiotest {
namespace {

using UISoundsTest = AudioFixture;

UISounds& PlaceUISounds(const char* name, platform::AudioSource* click) {
  auto& sounds = platform::GameObject::Create(name).AddComponent<UISounds>();
  sounds.m_clicSound = click;
  return sounds;
}

platform::AudioSource& ClickSource() {
  auto& source = platform::GameObject::Create("Click").AddComponent<platform::AudioSource>();
  source.clip(platform::Resources::Load<platform::AudioClip>("click"));
  return source;
}

TEST_F(UISoundsTest, TheFirstStartedIsTheSingletonAndLaterOnesAreDestroyed) {
  platform::AudioSource& click = ClickSource();
  UISounds& first = PlaceUISounds("UISounds", &click);
  world().Step();
  ASSERT_EQ(UISounds::singleton(), &first);
  platform::Ref<UISounds> second = &PlaceUISounds("UISounds (2)", nullptr);
  world().Step(2);
  EXPECT_FALSE(second) << "its whole object is destroyed";
  EXPECT_EQ(UISounds::singleton(), &first);
}

TEST_F(UISoundsTest, PlayClickSoundPlaysTheSingletonsClick) {
  platform::AudioSource& click = ClickSource();
  UISounds::PlayClickSound();  // none started yet: nothing happens
  EXPECT_FALSE(click.isPlaying());
  PlaceUISounds("UISounds", &click);
  world().Step();
  UISounds::PlayClickSound();
  EXPECT_TRUE(click.isPlaying());
  world().Step(6);
  EXPECT_FALSE(click.isPlaying()) << "the click lasts 0.1 s";
}

TEST_F(UISoundsTest, WithoutAClickSourceTheClickIsSilent) {
  PlaceUISounds("UISounds", nullptr);
  world().Step();
  UISounds::PlayClickSound();
  EXPECT_EQ(UISounds::singleton()->m_clicSound.get(), nullptr);
}

}  // namespace
}  // namespace audiotest
