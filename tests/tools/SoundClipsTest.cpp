// The synthesised sounds: every clip of the list is a mono 16-bit 22050 Hz WAV file
// with sound in it, as long as the list says.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/WavInfo.h"
#include "tools/sfxgen/ClipRecipe.h"

namespace {

nlohmann::ordered_json LoadClips() {
  std::ifstream in(std::string(DETECTIVE_SOURCE_DIR) + "/tools/sfxgen/clips.json");
  return nlohmann::ordered_json::parse(in);
}

}  // namespace

TEST(SoundClipsTest, EveryClipIsAPlayableWav) {
  const nlohmann::ordered_json root = LoadClips();
  const std::string assets = std::string(DETECTIVE_BINARY_DIR) + "/assets/";
  ASSERT_EQ(root["clips"].size(), 21u);
  for (const auto& [name, clip] : root["clips"].items()) {
    const auto info = platform::WavInfo::ReadFile(assets + name + ".wav");
    ASSERT_TRUE(info.has_value()) << name << ".wav is missing or unreadable: build the `assets` target";
    EXPECT_EQ(info->channels, 1) << name;
    EXPECT_EQ(info->sampleRate, 22050) << name;
    EXPECT_EQ(info->bitsPerSample, 16) << name;
    EXPECT_GT(info->dataBytes, 0u) << name;
    // Looped clips are exactly their length; others last at least as long, until their last note fades.
    const double listed = clip["length"].get<double>();
    if (clip.value("loop", false)) {
      EXPECT_NEAR(info->lengthSeconds, listed, 1.0 / 22050) << name;
    } else {
      EXPECT_GE(info->lengthSeconds + 1.0 / 22050, listed) << name;
    }
  }
}

TEST(SoundClipsTest, NotesNameTheirPitch) {
  struct Case {
    const char* note;
    double hertz;
  };
  const Case cases[] = {{"A4", 440.0}, {"A3", 220.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082}};
  for (const Case& c : cases) EXPECT_NEAR(sfxgen::ClipRecipe::NoteFrequency(c.note), c.hertz, 0.01) << c.note;
  for (const char* bad : {"H4", "A", "C#", "x"})
    EXPECT_THROW(sfxgen::ClipRecipe::NoteFrequency(bad), std::runtime_error) << bad;
}

TEST(SoundClipsTest, ALoopedClipMustHoldItsVoices) {
  const auto clip = nlohmann::ordered_json::parse(R"({"length": 0.5, "loop": true, "voices": [{"length": 0.8}]})");
  EXPECT_THROW(sfxgen::ClipRecipe::FromJson("too_long", clip), std::runtime_error);
  const auto once = nlohmann::ordered_json::parse(R"({"length": 0.5, "voices": [{"start": 0.2, "length": 0.8}]})");
  EXPECT_DOUBLE_EQ(sfxgen::ClipRecipe::FromJson("grows", once).length, 1.0);
}
