#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/ApplicationManager.h"
#include "app/CultureInfo.h"
#include "ui/MathHelper.h"

using Tarvel::Helpers::MathHelper;

namespace {

const CultureInfo& Culture(const std::string& englishName) {
  const CultureInfo* culture = CultureInfo::FindByEnglishName(englishName);
  EXPECT_NE(culture, nullptr) << englishName;
  return *culture;
}

struct Row {
  uint64_t value;
  int significantNumbers;
  int decimalCount;
  const char* english;
  const char* decimalComma;
};

class EngineeringNotation : public ::testing::TestWithParam<Row> {};

TEST_P(EngineeringNotation, ReadsTheSameInEnglishAndWithADecimalComma) {
  const Row& row = GetParam();
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(row.value, row.significantNumbers, row.decimalCount,
                                                     Culture("English (United States)")),
            row.english);
  EXPECT_EQ(
      MathHelper::ConvertToEngineeringNotation(row.value, row.significantNumbers, row.decimalCount, Culture("German")),
      row.decimalComma);
}

INSTANTIATE_TEST_SUITE_P(Amounts, EngineeringNotation,
                         ::testing::Values(
                             // the worked examples
                             Row{999, 3, 2, "999", "999"}, Row{1234, 3, 2, "1.23K", "1,23K"},
                             Row{12345, 3, 2, "12.3K", "12,3K"}, Row{1000000, 3, 2, "1M", "1M"},
                             // short amounts are shown whole
                             Row{0, 3, 2, "0", "0"}, Row{123, 3, 2, "123", "123"},
                             Row{123456, 6, 2, "123456", "123456"},
                             // digits are cut, never rounded; trailing zeros go
                             Row{1999, 3, 2, "1.99K", "1,99K"}, Row{1500, 3, 2, "1.5K", "1,5K"},
                             Row{1050, 3, 2, "1.05K", "1,05K"}, Row{999999, 3, 2, "999K", "999K"},
                             // no decimals: no point
                             Row{12345, 3, 0, "12K", "12K"}, Row{1234, 3, 0, "1K", "1K"},
                             // decimals limited by the significant digits left after the head
                             Row{1234567, 3, 3, "1.23M", "1,23M"}, Row{123456789, 3, 3, "123M", "123M"},
                             Row{1234567, 5, 3, "1.234M", "1,234M"},
                             // 20 digits: the sixth thousands group
                             Row{12345678901234567890ull, 3, 2, "12.3Qi", "12,3Qi"},
                             Row{UINT64_MAX, 3, 2, "18.4Qi", "18,4Qi"},
                             Row{10000000000000000000ull, 3, 2, "10Qi", "10Qi"},
                             // every group up to the largest amount
                             Row{1000000000, 3, 2, "1B", "1B"}, Row{1000000000000, 3, 2, "1T", "1T"},
                             Row{1000000000000000, 3, 2, "1Qa", "1Qa"}));

TEST(EngineeringNotationWhole, AnAmountBeyondThirtyTwoBitsStillPrintsWholeWhenItFits) {
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(5000000000ull, 12, 2, Culture("English (United States)")),
            "5000000000");
}

TEST(EngineeringNotationCulture, WithNoChosenCultureTheGameWritesEnglishNumbers) {
  ASSERT_EQ(ApplicationManager::currentCulture().numberDecimalSeparator, ".");
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 3, 2), "1.23K");
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(12345678901234567890ull, 3, 2), "12.3Qi");
}

TEST(EngineeringNotationCulture, EachLanguageWritesTheDecimalSeparatorOfItsFirstCulture) {
  const std::pair<const char*, const char*> cases[] = {
      {"French", "1,23K"},  {"German", "1,23K"},  {"Russian", "1,23K"}, {"Portuguese", "1,23K"},
      {"Italian", "1,23K"}, {"Spanish", "1.23K"}, {"English", "1.23K"}, {"Chinese", "1.23K"},
  };
  for (const auto& [language, amount] : cases) {
    SCOPED_TRACE(language);
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 3, 2, Culture(language)), amount);
  }
}

}  // namespace
