// Saving, the dirty flag, the sound settings on the mixer and the case bookkeeping.
#include "data/GameDatas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data/GameAssets.h"
#include "data/PlayerPrefKey.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace {

using datatest::DataFixture;
using platform::PlayerPrefs;

// Drives one GameDatas through its setters, SaveDatas and LoadDatas, and judges the outcome by
// what can be seen from outside: the dirty flag, the progress file at SavePath(), the keys in
// PlayerPrefs and the values sent to the mixer. SetUp replaces the mixer with a map and loads once
// before each test. Tests about stored settings fill or reopen the store and load again, so that a
// value is known to come from there and not from memory.
class GameDatasTest : public DataFixture {
 protected:
  // The assets are attached before LoadDatas, so whatever the load sends to the mixer already
  // reaches the map.
  void SetUp() override {
    assets.audioMixer = [this](const std::string& parameter, float decibels) { mixer[parameter] = decibels; };
    datas.assets = &assets;
    datas.LoadDatas();
  }

  // Must stay declared before datas, which keeps a pointer to it: members are destroyed in reverse
  // order, so the pointer is valid for the whole life of datas.
  GameAssets assets;
  // Holds the last value sent for each parameter. A later value overwrites an earlier one, so
  // tests see the final setting and not how often it was sent.
  std::map<std::string, float> mixer;
  GameDatas datas;
};

TEST_F(GameDatasTest, SavingTwiceInARowWritesOnce) {
  datas.coins(5);
  datas.SaveDatas();
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(datas.dirty);
  // With the file gone, a second write would show as the file coming back.
  std::filesystem::remove(SavePath());
  datas.SaveDatas();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(GameDatasTest, EverySetterMarksTheDataDirty) {
  const std::function<void()> changes[] = {
      [&] { datas.coins(1); },
      [&] { datas.dayCount(3); },
      [&] { datas.todaySecretCaseDone(true); },
      [&] { datas.isVibrationActive(false); },
      [&] { datas.enableOENotifications(true); },
      [&] { datas.musicVolume(0.5f); },
      [&] { datas.SetCaseFinished(2); },
      [&] { datas.IncreaseFamousLevelRVCount(0); },
      [&] { datas.SetSecretLevelDone(1); },
  };
  for (const auto& change : changes) {
    // Cleared before each change, so that a setter which forgets the flag cannot hide behind the
    // one before it.
    datas.dirty = false;
    change();
    EXPECT_TRUE(datas.dirty);
  }
}

TEST_F(GameDatasTest, SaveWritesTheSettingsKeysExceptTheNotificationsSwitch) {
  datas.isSoundActive(false);
  datas.sfxVolume(0.5f);
  datas.enableOENotifications(true);
  datas.SaveDatas();
  // A missing key would answer -1, so 0 proves that false was really written.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKey::SoundActive, -1), 0);
  // Vibration, music volume and the popup flag were not touched above: a save of changed settings
  // writes these as well, at their defaults.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKey::VibrationActive, -1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat(PlayerPrefKey::SfxVolume, -1), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat(PlayerPrefKey::MusicVolume, -1), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKey::FirstTimeOEPopup, -1), 1);
  // The switch was turned on above, so the missing key means that the save leaves it out, not that
  // there was nothing to write.
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKey::EnableOENotifications));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKey::Language));
  // The store itself reached its file, so the settings survive a restart.
  world.Restart();
  // No assets are attached to this object, so the load also has to work without a mixer.
  GameDatas again;
  again.LoadDatas();
  EXPECT_FALSE(again.isSoundActive());
  EXPECT_EQ(again.sfxVolume(), 0.5f);
}

TEST_F(GameDatasTest, ASaveOfProgressAloneLeavesTheSettingsFileAlone) {
  datas.coins(1);
  datas.SaveDatas();
  const std::string prefs = world.dataDir() + "/prefs.json";
  // The settings file must exist after the first save even though only coins changed; the rule
  // tested here is about the saves that follow.
  ASSERT_TRUE(std::filesystem::exists(prefs));
  datatest::WriteBytes(prefs, "left alone");  // a save that writes the settings would replace it
  datas.coins(2);
  datas.SaveDatas();
  EXPECT_EQ(datatest::ReadBytes(prefs), "left alone");
  // The counterpart: without it, a save that never writes settings again would pass too.
  datas.musicVolume(0.25f);
  datas.SaveDatas();
  EXPECT_NE(datatest::ReadBytes(prefs), "left alone");
}

// The key texts are where the players' settings already are: another text would lose them.
TEST_F(GameDatasTest, EachSettingIsReadAndWrittenUnderItsKeyText) {
  // One setting, with its accessors wrapped in functions so that switches and volumes share a
  // table. Switches are carried as 0 or 1.
  struct Key {
    const char* text;
    bool isFloat;
    float stored;                  // found in the store at load
    std::function<float()> field;  // what the load made of it
    std::function<void()> change;  // a change the next save writes
    float written;                 // what the save wrote, or -1 when the key is never written
  };
  // Each change moves the field away from the stored value, such as 0.25 to 0.75 for the music
  // volume, so a loaded value cannot pass for a saved one.
  const Key keys[] = {
      {"muM46mbgv4674mblh353", false, 0, [&] { return datas.isSoundActive() ? 1.0f : 0.0f; },
       [&] { datas.isSoundActive(true); }, 1},
      {"kb457hfj343jbj3535l2", false, 0, [&] { return datas.isVibrationActive() ? 1.0f : 0.0f; },
       [&] { datas.isVibrationActive(true); }, 1},
      {"387649jvukg3563jv2gvhjkh", true, 0.25f, [&] { return datas.musicVolume(); }, [&] { datas.musicVolume(0.75f); },
       0.75f},
      {"35ljnmh3546754jkbj078jh", true, 0.5f, [&] { return datas.sfxVolume(); }, [&] { datas.sfxVolume(0.125f); },
       0.125f},
      {"mihsd5fg74df2gh1df5g7h", false, 1, [&] { return datas.enableOENotifications() ? 1.0f : 0.0f; },
       [&] { datas.enableOENotifications(false); }, -1},
      {"sfg57d3g496z8edf32g1sdhs", false, 0, [&] { return datas.firstTimeOEPopup() ? 1.0f : 0.0f; },
       [&] { datas.firstTimeOEPopup(true); }, 1},
  };
  // The store is filled by the literal texts and not through PlayerPrefKey, so a constant whose
  // text was altered fails here.
  for (const Key& key : keys) {
    if (key.isFloat)
      PlayerPrefs::SetFloat(key.text, key.stored);
    else
      PlayerPrefs::SetInt(key.text, static_cast<int>(key.stored));
  }
  // SetUp loaded before these keys were stored, so a second load is needed to pick them up.
  datas.LoadDatas();
  for (const Key& key : keys) {
    SCOPED_TRACE(key.text);
    EXPECT_EQ(key.field(), key.stored);
    key.change();
  }
  datas.SaveDatas();
  for (const Key& key : keys) {
    SCOPED_TRACE(key.text);
    // The music row expects 0.75. The notifications row has -1 in written, so it still expects the
    // stored 1 although its field was changed to false.
    const float expected = key.written < 0 ? key.stored : key.written;  // a key never written keeps its value
    if (key.isFloat)
      EXPECT_EQ(PlayerPrefs::GetFloat(key.text, -1), expected);
    else
      EXPECT_EQ(PlayerPrefs::GetInt(key.text, -1), static_cast<int>(expected));
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("lhzgr8762lkhgL254386hkkdf")) << "the language key is neither read nor written";
}

TEST_F(GameDatasTest, AFailedWriteKeepsTheDataDirtySoTheNextSaveRetries) {
  // A missing folder makes the write fail for every user, root included, which a read-only folder
  // would not.
  datas.dataFolder = world.dataDir() + "/missing-folder";
  datas.coins(9);
  datas.SaveDatas();
  EXPECT_TRUE(datas.dirty);
  // The reason is kept for whoever must tell the player (the program at quit).
  EXPECT_EQ(datas.saveError(),
            "cannot write " + datas.dataFolder + "/product.sav (create a temporary file): No such file or directory");
  std::filesystem::create_directories(datas.dataFolder);
  // No setter runs between the two saves, so only the flag kept by the failed one makes this save
  // write. Success then clears both the flag and the error text.
  datas.SaveDatas();
  EXPECT_FALSE(datas.dirty);
  EXPECT_EQ(datas.saveError(), "");
  EXPECT_TRUE(std::filesystem::exists(datas.dataFolder + "/product.sav"));
}

struct MixerCase {
  float volume;
  float decibels;
};

TEST_F(GameDatasTest, VolumesDriveTheMixerInDecibels) {
  // The four points lie on 80 * volume - 80: 0.5 gives -40 and 0.25 gives -60. The scale is linear
  // in decibels, not the usual logarithm of the volume.
  const MixerCase cases[] = {{1.0f, 0.0f}, {0.5f, -40.0f}, {0.25f, -60.0f}, {0.0f, -80.0f}};
  for (const MixerCase& c : cases) {
    datas.musicVolume(c.volume);
    datas.sfxVolume(c.volume);
    EXPECT_FLOAT_EQ(mixer["Music"], c.decibels) << c.volume;
    EXPECT_FLOAT_EQ(mixer["Sfx"], c.decibels) << c.volume;
  }
  datas.isSoundActive(false);
  EXPECT_FLOAT_EQ(mixer["Master"], -80.0f);
  datas.isSoundActive(true);
  EXPECT_FLOAT_EQ(mixer["Master"], 0.0f);
}

TEST_F(GameDatasTest, LoadSettingsAppliesTheStoredSoundWithoutMarkingDirty) {
  PlayerPrefs::SetInt(PlayerPrefKey::SoundActive, 0);
  PlayerPrefs::SetFloat(PlayerPrefKey::MusicVolume, 0.25f);
  datas.LoadDatas();
  // Set by hand so that the check below proves something: LoadSettings leaves the flag false even
  // if it was true before.
  datas.dirty = true;
  // Forgets what the earlier loads sent, so at() throws unless LoadSettings itself sends the
  // parameter.
  mixer.clear();
  datas.LoadSettings();
  EXPECT_FALSE(datas.dirty);
  EXPECT_FLOAT_EQ(mixer.at("Master"), -80.0f);
  EXPECT_FLOAT_EQ(mixer.at("Music"), -60.0f);
  // No effects volume was stored, so the default of 1 applies, which is 0 decibels.
  EXPECT_FLOAT_EQ(mixer.at("Sfx"), 0.0f);
}

TEST_F(GameDatasTest, ThirdVideoUnlocksAFamousCase) {
  datas.IncreaseFamousLevelRVCount(5);
  datas.IncreaseFamousLevelRVCount(5);
  EXPECT_FALSE(datas.GetFamousLevelUnlocked(5));
  EXPECT_EQ(datas.GetFamousLevelRVCount(5), 2);
  datas.IncreaseFamousLevelRVCount(5);
  EXPECT_TRUE(datas.GetFamousLevelUnlocked(5));
  EXPECT_EQ(datas.GetFamousLevelRVCount(5), 3);
  // The neighbour stays locked, so the videos are counted for each case and not in one total.
  EXPECT_FALSE(datas.GetFamousLevelUnlocked(4));
}

TEST_F(GameDatasTest, NextSecretCaseIsTheFirstNotDone) {
  EXPECT_EQ(datas.GetNextSecretLevelIndexNotDoneYet(), 0);
  datas.SetSecretLevelDone(0);
  datas.SetSecretLevelDone(1);
  // Leaves a gap at 2. An answer taken from the number done (3) or from the highest index plus one
  // (4) would be wrong.
  datas.SetSecretLevelDone(3);
  EXPECT_EQ(datas.GetNextSecretLevelIndexNotDoneYet(), 2);
  // Marks 0, 1 and 3 a second time; the count below must still be 7, not 10.
  for (int i = 0; i < 7; ++i) datas.SetSecretLevelDone(i);
  EXPECT_EQ(datas.GetNextSecretLevelIndexNotDoneYet(), -1);
  EXPECT_EQ(datas.secretLevelFinishedCount(), 7);
}

TEST_F(GameDatasTest, IndicesOutsideTheListsAreAnsweredAndChangeNothing) {
  datas.dirty = false;
  // One below the range, the first index past the 14 entries, and one far outside.
  for (int id : {-1, 14, 100}) {
    datas.SetFamousLevelFinished(id);
    datas.SetFamousLevelUnlocked(id);
    datas.IncreaseFamousLevelRVCount(id);
    EXPECT_FALSE(datas.GetFamousLevelDone(id));
    EXPECT_FALSE(datas.GetFamousLevelUnlocked(id));
    // -1 tells an unknown case from a known one with no videos, which has 0.
    EXPECT_EQ(datas.GetFamousLevelRVCount(id), -1);
  }
  // 5 and 7 are the first indices past the five VIP and the seven secret entries.
  datas.SetVIPLevelDone(5);
  datas.SetSecretLevelDone(7);
  EXPECT_FALSE(datas.GetVIPLevelDone(5));
  EXPECT_FALSE(datas.GetSecretLevelDone(-1));
  EXPECT_FALSE(datas.dirty);
  // A setter that grew the list to make room for index 14 or 100 would show here.
  EXPECT_EQ(datas.savedDatas().famousLevelDatas.size(), 14u);
}

TEST_F(GameDatasTest, FinishedCasesAreKeptOnceEach) {
  datas.SetCaseFinished(4);
  datas.SetCaseFinished(1);
  datas.SetCaseFinished(4);
  // The order is that of first completion, not sorted, and finishing 4 again does not move it to
  // the end.
  EXPECT_EQ(datas.finishedCases(), (std::vector<int32_t>{4, 1}));
}

TEST_F(GameDatasTest, FamousCountsAndTheCasesStillAvailable) {
  datas.SetFamousLevelFinished(0);
  datas.SetFamousLevelFinished(13);
  datas.SetFamousLevelUnlocked(2);
  EXPECT_EQ(datas.famousLevelFinishedCount(), 2);
  // Cases 0 and 13 are finished, which leaves 1 to 12. Case 2 is unlocked but not finished, so it
  // still counts as available.
  const std::vector<int32_t> available = datas.GetAvailableFamousLevels();
  EXPECT_EQ(available.size(), 12u);
  EXPECT_EQ(available.front(), 1);
  EXPECT_EQ(available.back(), 12);
  EXPECT_TRUE(std::is_sorted(available.begin(), available.end()));
}

}  // namespace
