/*
 * Checks that WavInfo reads format and length from WAV bytes or a file and refuses malformed
 * input. The sounds come from wavbytes::Silence, and the bad ones are good ones damaged at known
 * header offsets.
 */
#include "platform/io/WavInfo.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TestWorld.h"
#include "support/WavBytes.h"

namespace {

using platform::WavInfo;

TEST(WavInfoTest, LengthIsTheDataOverTheByteRate) {
  // Two channels of 16 bits make 4 bytes a frame: 33075 x 4 = 132300 bytes over 88200 a second is
  // 1.5.
  auto info = WavInfo::Parse(wavbytes::Silence(33075, 22050, 2));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->bitsPerSample, 16);
  EXPECT_DOUBLE_EQ(info->lengthSeconds, 1.5);
}

TEST(WavInfoTest, SkipsOtherChunksWithTheirPadByte) {
  auto info = WavInfo::Parse(wavbytes::Silence(11025, 22050, 1, true));
  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->lengthSeconds, 0.5);
}

TEST(WavInfoTest, AFileCutShortPlaysWhatItHolds) {
  auto bytes = wavbytes::Silence(22050);
  bytes.resize(bytes.size() - 22050);  // half of the 44100 data bytes are gone
  auto info = WavInfo::Parse(bytes);
  ASSERT_TRUE(info);
  // The bytes present count, not the length the header claims: 22050 / 44100 = 0.5.
  EXPECT_EQ(info->dataBytes, 22050u);
  EXPECT_DOUBLE_EQ(info->lengthSeconds, 0.5);
}

TEST(WavInfoTest, RefusesWhatIsNotAWavSound) {
  auto good = wavbytes::Silence(100);
  auto notRiff = good;
  notRiff[0] = 'X';
  // The RIFF header takes 12 bytes and the format chunk 24, so 36 bytes end just before the data
  // chunk.
  auto noData = std::vector<uint8_t>(good.begin(), good.begin() + 36);
  auto shortFormat = good;
  shortFormat[16] = 8;  // a format chunk of 8 bytes holds no rate
  auto zeroRate = good;
  // The length is a division by this rate.
  for (int i = 28; i < 32; ++i) zeroRate[i] = 0;  // byte rate 0
  auto hugeChunk = good;
  for (int i = 16; i < 20; ++i) hugeChunk[i] = 0xFF;  // the format chunk claims 4 GB and hides the data
  for (const auto& bytes : {notRiff, noData, shortFormat, zeroRate, hugeChunk, std::vector<uint8_t>{}}) {
    EXPECT_FALSE(WavInfo::Parse(bytes));
  }
}

TEST(WavInfoTest, ReadsAFileAndLogsAMissingOne) {
  support::TempDir dir;
  std::string path = dir.path() + "/click.wav";
  wavbytes::Write(path, wavbytes::Silence(2205));
  auto info = WavInfo::ReadFile(path);
  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->lengthSeconds, 0.1);

  platform::LogCapture logs;
  EXPECT_FALSE(WavInfo::ReadFile(dir.path() + "/missing.wav"));
  EXPECT_TRUE(logs.Contains("missing.wav"));
}

}  // namespace
