// Opening an ad and receiving its result: the waiting callbacks and the muted sounds.
#include <gtest/gtest.h>

#include <vector>

#include "channel/ADManager.h"
#include "platform/core/Engine.h"
#include "tests/app/FakeAudioSources.h"
#include "tests/channel/ChannelFixture.h"

namespace {

using apptest::FakeAudioSources;
using channeltest::ChannelFixture;

class AdResultsTest : public ChannelFixture {
 protected:
  Qx::ADManager& ads() { return *Qx::ADManager::Instance(); }
  Qx::ADManager::CallBack Record() {
    return [this](bool success) { results.push_back(success); };
  }
  std::vector<bool> results;
};

TEST_F(AdResultsTest, AWatchedVideoCallsBackOnceWithTrue) {
  ads().OpenAd("double_vora", Record());
  EXPECT_TRUE(world.logs().Contains("ADManger OpenAd : double_vora"));
  EXPECT_EQ(host().CountCalls("openAd"), 1);
  EXPECT_TRUE(results.empty()) << "the result comes as a message, at the next frame";
  world.Step();
  EXPECT_EQ(results, (std::vector<bool>{true}));
  world.Step();
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdResultsTest, AFailedVideoCallsBackWithFalse) {
  host().SetAds(platform::AdsMode::Fail);
  ads().OpenAd("level_fail_vora", Record());
  world.Step();
  EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(AdResultsTest, AnAdThatIsNotReadyIsNeverOpenedNorAnswered) {
  FakeAudioSources sources({false});
  host().SetAds(platform::AdsMode::None);
  ads().OpenAd("gift_vora", Record());
  world.Step(3);
  EXPECT_EQ(host().CountCalls("openAd"), 0);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(sources.changes(), 0);
}

TEST_F(AdResultsTest, CallbacksForTheSameAdAreCombinedAndEachCalledOnce) {
  host().HoldAdResults(true);
  std::vector<int> calls;
  ads().OpenAd("shop_vora", [&](bool) { calls.push_back(1); });
  ads().OpenAd("shop_vora", [&](bool) { calls.push_back(2); });
  ads().OpenAd("gold_vora", [&](bool) { calls.push_back(3); });
  world.Step();
  EXPECT_TRUE(calls.empty()) << "the host has not answered";
  host().ReleaseHeldAds();
  world.Step();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdResultsTest, SoundsAreMutedWhileTheAdIsUpAndOnlyThoseGiveBack) {
  FakeAudioSources sources({false, true, false});
  host().HoldAdResults(true);
  ads().OpenAd("double_vora", Record());
  EXPECT_EQ(sources.muted(), (std::vector<bool>{true, true, true}));
  host().ReleaseHeldAds();
  world.Step();
  EXPECT_EQ(sources.muted(), (std::vector<bool>{false, true, false})) << "a source muted before stays muted";
}

TEST_F(AdResultsTest, TheResultWordIsReadWhateverItsCase) {
  ads().AddCallBackFun("extra_vora", Record());
  world.engine().SendMessage("ADManager", "VideoCallBack", "extra_vora#True");
  EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(AdResultsTest, AnAdNameMayHoldTheSeparator) {
  ads().AddCallBackFun("odd#name", Record());
  ads().VideoCallBack("odd#name#false");
  EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(AdResultsTest, AMessageWithoutAResultIsIgnored) {
  ads().AddCallBackFun("extra_vora", Record());
  ads().VideoCallBack("extra_vora");
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "VideoCallBack without a result"));
}

TEST_F(AdResultsTest, AnEmptyCallbackIsRefused) {
  ads().AddCallBackFun("extra_vora", nullptr);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "AddCallBackFun callBackFun is null !"));
}

TEST_F(AdResultsTest, AnAdOpenedWithoutCallbackStillGivesTheSoundBack) {
  FakeAudioSources sources({false});
  ads().OpenAd("banner", nullptr);
  EXPECT_EQ(sources.muted(), (std::vector<bool>{true}));
  world.Step();
  EXPECT_EQ(sources.muted(), (std::vector<bool>{false}));
  EXPECT_FALSE(world.logs().Contains("AddCallBackFun"));
}

TEST_F(AdResultsTest, ClosingAnAdIsLogged) {
  ads().CloseAd("banner");
  EXPECT_TRUE(world.logs().Contains("ADManger CloseAd : banner"));
}

}  // namespace
