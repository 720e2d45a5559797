// The currency bar: every change of a balance rolls its number to the saved total, for a time
// that depends on the change; a second change during a roll carries the same roll on; the
// "add" sound loops while a number rolls; the hidden test button adds gems only on a build
// of the publisher's test project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "meta/MoneyTopCanvas.h"
#include "tests/meta/HubFixture.h"

namespace hubtest {
namespace {

using Tarvel::MoneyTopCanvas;

const char* const kCoinText = "Canvas/TopCanvases/MoneyTopCanvas/Coins/Text";
const char* const kGemText = "Canvas/TopCanvases/MoneyTopCanvas/Gems/Text";
const char* const kTestButton = "Canvas/TopCanvases/MoneyTopCanvas/Gems/TestAddHard";

// Changes balances through ApplicationManager or the saved data, lets frames pass, and reads the
// texts and rolling flags of the bar.
class MoneyTopCanvasTest : public HubFixture {
 protected:
  MoneyTopCanvas& bar() { return *ui().GetTopCanvas<MoneyTopCanvas>(); }
  // Two seconds outlast the longest roll, which takes 1.75 s.
  void SettleRolls() { Frames(2.0); }
};

TEST_F(MoneyTopCanvasTest, TheBarShowsBothBalancesAtOnce) {
  OpenMainScene();
  // Written straight to the saved data while no roll is wanted. Showing the bar must then set both
  // texts at once, as no frame runs before they are read.
  datas().coins(12345);
  datas().hardCurrencies(7);
  bar().Visible(true);

  // From the thousands on the number is cut to one decimal: 12345 reads 12.3K. A single digit of
  // gems gets a space in front.
  EXPECT_EQ(TextAt(kCoinText), "12.3K");
  EXPECT_EQ(TextAt(kGemText), " 7");
}

TEST_F(MoneyTopCanvasTest, EachChangeRollsForItsOwnTime) {
  struct Case {
    const char* what;
    bool hard;
    int64_t change;
    float seconds;
  };
  const Case cases[] = {
      {"one gem gained", true, 1, 0.5f},   {"gems gained", true, 5, 1.75f},   {"gems spent", true, -5, 1.0f},
      {"coins gained", false, 100, 1.75f}, {"coins spent", false, -50, 1.0f},
  };
  OpenMainScene();
  // Gives enough of both currencies to spend from, and settles the rolls, so that the first case
  // starts from rest.
  ApplicationManager::AddCoins(500, false);
  ApplicationManager::AddHardCurrency(20, false);
  SettleRolls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.hard) {
      // The amounts are unsigned, so the sign of the change picks the call and only its size is
      // passed on.
      c.change > 0 ? ApplicationManager::AddHardCurrency(static_cast<uint64_t>(c.change), false)
                   : ApplicationManager::RemoveHardCurrency(static_cast<uint64_t>(-c.change));
    } else {
      c.change > 0 ? ApplicationManager::AddCoins(static_cast<uint64_t>(c.change), false)
                   : ApplicationManager::RemoveCoins(static_cast<uint64_t>(-c.change));
    }
    auto rolling = [&] { return c.hard ? bar().hardRolling() : bar().coinRolling(); };
    // Looks 0.1 s before and 0.1 s after the expected end: a roll of 1.75 s must still run at 1.65
    // s and be over at 1.85 s.
    Frames(c.seconds - 0.1);
    EXPECT_TRUE(rolling());
    Frames(0.2);
    EXPECT_FALSE(rolling());
    EXPECT_EQ(TextAt(c.hard ? kGemText : kCoinText),
              std::to_string(c.hard ? datas().hardCurrencies() : datas().coins()));
  }
}

TEST_F(MoneyTopCanvasTest, TwoQuickGainsMakeOneRollEndingOnTheSavedTotal) {
  OpenMainScene();
  ApplicationManager::AddCoins(100, false);
  // The first roll is cut into 1 s after its start, with 0.75 s still to go.
  Frames(1.0);
  ApplicationManager::AddCoins(200, false);

  // The roll restarts its clock at the second gain: 1.75 s of rolling from there.
  std::vector<int> shown;
  int rollingFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    world().Step(1, kFrame);
    // The totals stay below 1000, so the text is a plain number that stoi can read.
    shown.push_back(std::stoi(TextAt(kCoinText)));
    if (bar().coinRolling()) ++rollingFrames;
  }
  // At 60 frames a second a fresh 1.75 s takes about 105 frames, while the 0.75 s left of the
  // first roll would end after about 45.
  const bool stoppedEarly = rollingFrames < 100;
  EXPECT_FALSE(stoppedEarly) << "the second gain started a second roll beside the first";
  // Two rolls writing to the same text would make the number jump back and forth, so it may never
  // fall.
  for (size_t k = 1; k < shown.size(); ++k) EXPECT_GE(shown[k], shown[k - 1]) << "frame " << k;
  EXPECT_GE(shown.front(), 100);
  EXPECT_EQ(shown.back(), 300);
  EXPECT_FALSE(bar().coinRolling());
}

TEST_F(MoneyTopCanvasTest, TheAddSoundLoopsWhileANumberRolls) {
  OpenMainScene();
  ApplicationManager::AddHardCurrency(3, false);
  world().Step(1, kFrame);
  // The instance is used through a pointer in the next lines, so the test stops here if there is
  // none.
  ASSERT_NE(AudioMrg::instance(), nullptr);
  EXPECT_TRUE(AudioMrg::instance()->IsPlaying(AudioClipPath::add));
  SettleRolls();
  EXPECT_FALSE(AudioMrg::instance()->IsPlaying(AudioClipPath::add));
}

TEST_F(MoneyTopCanvasTest, TheTestButtonAddsGemsOnlyOnATestBuild) {
  struct Case {
    const char* projectId;
    uint64_t gems;
  };
  for (const Case& c : {Case{"100001", 10}, Case{"254881", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.projectId);
    platform::PublisherSettings publisher;
    publisher.projectId = c.projectId;
    // The project id is given as the scene opens, so each case needs a scene of its own.
    OpenMainScene(publisher);
    Tap(kTestButton);
    EXPECT_EQ(datas().hardCurrencies(), c.gems);
    EXPECT_EQ(datas().dailySessionHardCurrencyGained(), c.gems) << "the gems count for the daily missions";
    // Closes this case's scene before the next one opens. The framework calls TearDown again after
    // the test, so it must bear being called twice.
    TearDown();
  }
}

}  // namespace
}  // namespace hubtest
