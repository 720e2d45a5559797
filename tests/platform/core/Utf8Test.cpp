#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Utf8;
constexpr char32_t R = Utf8::kReplacement;

TEST(Utf8Test, DecodesEnglishAndChinese) {
  EXPECT_EQ(Utf8::Decode("Ab"), (std::vector<char32_t>{'A', 'b'}));
  EXPECT_EQ(Utf8::Decode("案件"), (std::vector<char32_t>{0x6848, 0x4EF6}));
  EXPECT_EQ(Utf8::Decode("é€😀"), (std::vector<char32_t>{0xE9, 0x20AC, 0x1F600}));
  EXPECT_TRUE(Utf8::Decode("").empty());
}

TEST(Utf8Test, EachMalformedByteIsOneReplacement) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> decoded;
  };
  const Case cases[] = {
      {"\x80", {R}},                       // a continuation with no lead
      {"a\xE6\xA1", {'a', R, R}},          // cut off at the end
      {"\xE6\x41", {R, 'A'}},              // the sequence breaks off
      {"\xC0\xAF", {R, R}},                // overlong '/'
      {"\xED\xA0\x80", {R, R, R}},         // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
      {"\xFF", {R}},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.bytes;
}

TEST(Utf8Test, ChineseCharactersAndFullWidthFormsAreWide) {
  for (char32_t cp : {U'案', U'。', U'ア', U'한', U'！', char32_t{0x20000}})
    EXPECT_TRUE(Utf8::IsWide(cp)) << static_cast<uint32_t>(cp);
  for (char32_t cp : {U'A', U' ', U'é', U'€', char32_t{0x1F600}, R})
    EXPECT_FALSE(Utf8::IsWide(cp)) << static_cast<uint32_t>(cp);
}

TEST(Utf8Test, ToUpperCapitalisesLatinLettersAndKeepsChinese) {
  EXPECT_EQ(Utf8::ToUpper("Reveal the print 2x"), "REVEAL THE PRINT 2X");
  EXPECT_EQ(Utf8::ToUpper("刷出指纹 dna"), "刷出指纹 DNA");
  EXPECT_EQ(Utf8::ToUpper(""), "");
}

}  // namespace
