/*
 * Checks the static Localization store: term lookup, parameter substitution, singular forms,
 * language switching, and loading tables from JSON values and from disk. The store is shared by
 * the whole process, so the base fixture resets the static state around each test and loads a
 * small English and a small Chinese table. The file fixtures build on that setup and add a
 * temporary folder. Substitution, locale and bad-file cases are rows of parameterized suites, and
 * a LogCapture is created before the calls whose log lines a test checks.
 */
#include "platform/io/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "platform/io/AtomicFile.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using platform::Localization;
using platform::LogCapture;
using platform::LogLevel;

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so the tables below are loaded into fresh state whatever an earlier
    // test in the process left behind.
    platform::StaticRegistry::ResetAll();
    Localization::LoadTable("en", Json{{"Menu/Play", "Play"}, {"Case/Reward", "Reward: {COINS} coins"}});
    // Case/Reward has no Chinese text here; the missing-term test relies on that for its zh
    // lookup.
    Localization::LoadTable("zh", Json{{"Menu/Play", "\xe5\xbc\x80\xe5\xa7\x8b"}});
  }
  void TearDown() override { platform::StaticRegistry::ResetAll(); }
};

TEST_F(LocalizationTest, TermsAnswerTheTextOfTheCurrentLanguage) {
  EXPECT_EQ(Localization::GetLanguage(), "en");
  EXPECT_EQ(Localization::Get("Menu/Play"), "Play");
  Localization::SetLanguage("zh");
  EXPECT_EQ(Localization::GetLanguage(), "zh");
  EXPECT_EQ(Localization::Get("Menu/Play"), "\xe5\xbc\x80\xe5\xa7\x8b");
}

// Menu/Quit is looked up twice but warned about once, while Menu/Back still gets its own warning,
// so what has been reported is remembered per term.
TEST_F(LocalizationTest, AMissingTermAnswersItsKeyAndWarnsOncePerTerm) {
  LogCapture log;
  EXPECT_EQ(Localization::Get("Menu/Quit"), "Menu/Quit");
  EXPECT_EQ(Localization::Get("Menu/Quit"), "Menu/Quit");
  EXPECT_EQ(Localization::Get("Menu/Back"), "Menu/Back");
  EXPECT_EQ(log.Count("no en text for the term \"Menu/Quit\""), 1);
  EXPECT_EQ(log.Count("\"Menu/Back\""), 1);
  // Missing in Chinese only: reported again for that language.
  Localization::SetLanguage("zh");
  EXPECT_EQ(Localization::Get("Case/Reward"), "Case/Reward");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no zh text for the term \"Case/Reward\""));
}

// One row: the text stored under the key "term", the parameters passed to Get, and the text
// expected back.
struct ParamCase {
  const char* text;
  Localization::Params params;
  const char* expected;
};

class LocalizationParamTest : public LocalizationTest, public testing::WithParamInterface<ParamCase> {};

TEST_P(LocalizationParamTest, NamedParametersAreWrittenIn) {
  const ParamCase& c = GetParam();
  // Replaces the whole en table from SetUp, so the text under test is its only term and
  // substitution is checked through the ordinary Get.
  Localization::LoadTable("en", Json{{"term", c.text}});
  EXPECT_EQ(Localization::Get("term", c.params), c.expected);
}

// A name may occur more than once, a placeholder without a parameter stays as written, and a brace
// without a partner is copied through: in "{{NAME}} {NAME" only the inner {NAME} is replaced,
// giving "{Ann} {NAME". Inserted values are not scanned again, so a value of "{NAME}{X}" comes out
// unchanged even though X has a value too.
INSTANTIATE_TEST_SUITE_P(Localization, LocalizationParamTest,
                         testing::Values(ParamCase{"Reward: {COINS} coins", {{"COINS", "250"}}, "Reward: 250 coins"},
                                         ParamCase{"{A}{B} and {A}", {{"A", "x"}, {"B", "y"}}, "xy and x"},
                                         ParamCase{"Day {DAY}", {}, "Day {DAY}"},
                                         ParamCase{"{LOST} {NAME}", {{"NAME", "Ann"}}, "{LOST} Ann"},
                                         ParamCase{"{{NAME}} {NAME", {{"NAME", "Ann"}}, "{Ann} {NAME"},
                                         ParamCase{"{NAME}", {{"NAME", "{NAME}{X}"}, {"X", "no"}}, "{NAME}{X}"},
                                         ParamCase{"no braces", {{"NAME", "Ann"}}, "no braces"}));

// Exactly one thing takes the singular form where the language has one; any other count,
// or a language without it, the term itself.
TEST_F(LocalizationTest, ACountOfOneTakesTheSingularFormWhereThereIsOne) {
  // The singular text is stored under the term's key with _one added.
  Localization::LoadTable("en", Json{{"Solve", "Solve {COUNT} cases"}, {"Solve_one", "Solve {COUNT} case"}});
  // There is no Solve_one for zh, so a count of 1 has to fall back to the plain term.
  Localization::LoadTable("zh", Json{{"Solve", "\xe7\xa0\xb4{COUNT}\xe6\xa1\x88"}});
  // The count 11 would catch a rule that looks only at the last digit. The zh text is split into
  // two literals because a hex escape takes in every hex digit that follows: "\xb4" directly
  // before "1" would be read as one longer escape.
  const struct {
    const char* language;
    int64_t count;
    std::string text;
  } cases[] = {
      {"en", 1, "Solve 1 case"},
      {"en", 0, "Solve 0 cases"},
      {"en", 2, "Solve 2 cases"},
      {"en", 11, "Solve 11 cases"},
      {"zh", 1,
       "\xe7\xa0\xb4"
       "1\xe6\xa1\x88"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
    Localization::SetLanguage(c.language);
    // The number is passed twice: as the count that picks the form, and as the COUNT parameter
    // that fills the placeholder.
    EXPECT_EQ(Localization::GetCounted("Solve", c.count, {{"COUNT", std::to_string(c.count)}}), c.text);
  }
}

// The key takes the place of the missing text before parameters are written in, so "Level {N}"
// with N = 3 gives "Level 3".
TEST_F(LocalizationTest, ParametersApplyToTheTermKeyOfAMissingTerm) {
  EXPECT_EQ(Localization::Get("Level {N}", {{"N", "3"}}), "Level 3");
}

struct LocaleCase {
  const char* locale;
  const char* language;
};

// Does without the Localization fixture, since these cases only map a locale string to a language
// and look up no term.
class LocalizationLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocalizationLocaleTest, ChineseLocalesChooseChineseAndTheRestEnglish) {
  EXPECT_EQ(Localization::LanguageFromLocale(GetParam().locale), GetParam().language);
}

// The part before "_", "-" or "@" has to equal zh as a whole, in either case: ZH_cn is Chinese,
// while z and zha_CN are not. What does not match, the empty string included, gives en.
INSTANTIATE_TEST_SUITE_P(Localization, LocalizationLocaleTest,
                         testing::Values(LocaleCase{"zh_CN.UTF-8", "zh"}, LocaleCase{"zh", "zh"},
                                         LocaleCase{"zh-Hans", "zh"}, LocaleCase{"ZH_cn", "zh"},
                                         LocaleCase{"zh_TW.Big5", "zh"}, LocaleCase{"zh@pinyin", "zh"},
                                         LocaleCase{"en_US.UTF-8", "en"}, LocaleCase{"fr_FR", "en"},
                                         LocaleCase{"C", "en"}, LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"},
                                         LocaleCase{"z", "en"}, LocaleCase{"zha_CN", "en"}));

TEST_F(LocalizationTest, ChangingTheLanguageRaisesOnLanguageChangedOnce) {
  std::vector<std::string> seen;
  // The handler does a lookup itself, so each entry in seen shows which table was current when the
  // event fired. The entries are in the new language, which means the switch is complete before
  // handlers run.
  Localization::onLanguageChanged->Add([&] { seen.push_back(Localization::Get("Menu/Play")); });
  Localization::SetLanguage("zh");
  // Choosing the language already in use raises no event, so three calls leave two entries.
  Localization::SetLanguage("zh");
  Localization::SetLanguage("en");
  EXPECT_EQ(seen, (std::vector<std::string>{"\xe5\xbc\x80\xe5\xa7\x8b", "Play"}));
  LogCapture log;
  Localization::SetLanguage("");
  EXPECT_EQ(Localization::GetLanguage(), "en");
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "empty language"));
}

TEST_F(LocalizationTest, ATableThatIsNotAnObjectIsNotLoaded) {
  LogCapture log;
  EXPECT_FALSE(Localization::LoadTable("en", Json::array({"Play"})));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the en table is not a JSON object"));
  // The refused load leaves the table from SetUp in place.
  EXPECT_EQ(Localization::Get("Menu/Play"), "Play");
}

// Loading replaces rather than merges: Case/Reward from SetUp is gone and answers its key. A value
// that is a number or an array costs only its own entry, and the load still answers true.
TEST_F(LocalizationTest, LoadingReplacesTheTableAndSkipsTextsThatAreNotText) {
  LogCapture log;
  EXPECT_TRUE(Localization::LoadTable("en", Json{{"Menu/Play", "Start"}, {"Count", 3}, {"List", Json::array()}}));
  EXPECT_EQ(Localization::Get("Menu/Play"), "Start");
  EXPECT_EQ(Localization::Get("Case/Reward"), "Case/Reward");
  EXPECT_EQ(Localization::Get("Count"), "Count");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped terms of the en table whose text is not text: Count, List"));
}

class LocalizationFileTest : public LocalizationTest {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so it has to be called here; without it the reset and
    // the two tables would be missing.
    LocalizationTest::SetUp();
    m_folder = m_temp.path();
  }
  void TearDown() override { LocalizationTest::TearDown(); }
  // Puts text into the temporary folder under the given name and answers the full path. It uses
  // EXPECT_TRUE because gtest's ASSERT macros work only in functions that return void; after a
  // failed write the test is marked failed but goes on.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (m_folder / name).string();
    EXPECT_TRUE(platform::AtomicFile::Write(path, text));
    return path;
  }
  support::TempDir m_temp;  // removed with its content after each test
  fs::path m_folder;
};

TEST_F(LocalizationFileTest, ATableFileLoadsItsTerms) {
  const std::string path = Write("zh.json", "{\"Menu/Play\": \"\xe7\x8e\xa9\", \"Menu/Quit\": \"\xe9\x80\x80\"}");
  EXPECT_TRUE(Localization::LoadTableFile("zh", path));
  Localization::SetLanguage("zh");
  EXPECT_EQ(Localization::Get("Menu/Quit"), "\xe9\x80\x80");
}

// One unusable table file. The name also becomes part of the gtest test name, so it may hold only
// letters and digits; problem is a fragment the log line must contain.
struct BadTableFile {
  const char* name;
  const char* text;  // nullptr: no file at all
  const char* problem;
};

class LocalizationBadFileTest : public LocalizationFileTest, public testing::WithParamInterface<BadTableFile> {};

TEST_P(LocalizationBadFileTest, IsOneLogLineAndNoTable) {
  const BadTableFile& c = GetParam();
  // With a null text nothing is written, and the path names a file that does not exist. The log
  // capture starts after this step, so the exact line count below covers the load alone.
  const std::string path = c.text ? Write("en.json", c.text) : (m_folder / "en.json").string();
  LogCapture log;
  EXPECT_FALSE(Localization::LoadTableFile("en", path));
  // An ASSERT, because the checks that follow index the first line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find(c.problem), std::string::npos) << log.Lines()[0].text;
  EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos);
  EXPECT_EQ(Localization::Get("Menu/Play"), "Play");
}

INSTANTIATE_TEST_SUITE_P(Localization, LocalizationBadFileTest,
                         testing::Values(BadTableFile{"Missing", nullptr, "cannot read"},
                                         BadTableFile{"Truncated", "{\"Menu/Play\": \"Pl", "is not JSON"},
                                         BadTableFile{"Array", "[\"Play\"]", "is not a JSON object"}),
                         [](const testing::TestParamInfo<BadTableFile>& info) { return std::string(info.param.name); });

}  // namespace
