// The game's term tables in English and Simplified Chinese: both load, agree on their terms
// and placeholders, and hold a text for every term the game and its content ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/CaseTableRows.h"
#include "data/ConfigLoader.h"
#include "data/Constant.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/MiniGameType.h"
#include "data/MissionInfo.h"
#include "data/MissionType.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/SceneManager.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Localization.h"
#include "support/TestWorld.h"
#include "tests/app/GameFixture.h"
#include "tests/app/MainSceneFixture.h"

namespace {

const std::string kContent = std::string(DETECTIVE_SOURCE_DIR) + "/content";
const std::vector<std::string> kLanguages = {"en", "zh"};

std::string TablePath(const std::string& language) { return kContent + "/localization/" + language + ".json"; }

// A table as the file holds it; a term written twice (the last one would silently win) is a
// failure of its own.
platform::Json ReadTable(const std::string& language) {
  const std::optional<std::string> text = platform::AtomicFile::Read(TablePath(language));
  if (!text) {
    ADD_FAILURE() << "cannot read " << TablePath(language);
    return {};
  }
  std::set<std::string> seen;
  auto noDuplicates = [&](int depth, platform::Json::parse_event_t event, platform::Json& parsed) {
    if (depth == 1 && event == platform::Json::parse_event_t::key && !seen.insert(parsed.get<std::string>()).second) {
      ADD_FAILURE() << language << ": the term " << parsed << " is written twice";
    }
    return true;
  };
  const platform::Json table = platform::Json::parse(*text, noDuplicates, false);
  EXPECT_FALSE(table.is_discarded()) << TablePath(language) << " is not JSON";
  return table;
}

// The {NAME} placeholders of a text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex placeholder(R"(\{([^{}]*)\})");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

// Every value of an enumeration whose names end where the name function falls back to digits.
template <class Enum, class NameOf>
std::vector<Enum> AllValues(NameOf nameOf) {
  std::vector<Enum> values;
  for (int i = 0; nameOf(static_cast<Enum>(i)) != std::to_string(i); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

// The description term of a mission row: the type's name, and for a minigame count the
// minigame's type text right after it ("CheckXMinigameCountScan_DNA").
std::string DescriptionTermOf(const MissionInfo& mission) {
  std::string term = MissionTypeName(mission.missionType);
  if (mission.missionType == MissionType::CheckXMinigameCount) term += mission.GetMissionTypeString();
  return term;
}

// Collect-currency missions show the amount and a currency icon instead of a description.
bool HasDescription(MissionType type) {
  return type != MissionType::CollectXSoftCurrency && type != MissionType::CollectXHardCurrency;
}

// A term the game's code names itself: a text literal given to the localisation service or
// to the skin's term helper, and where it stands ("content/scenes/MenuScreens.cpp:56").
struct NamedTerm {
  std::string term;
  std::string where;
};

// The text literals of a call's first argument, from just after its "(". A term composed
// with "+" (a notification's day, an offer's tier) comes from a table and is checked with
// that table, so it names none here; a choice between literals names each of them, and a
// literal handed to a call inside the argument is not a term.
std::vector<std::string> LiteralTermsOfFirstArgument(const std::string& code, size_t at) {
  std::vector<std::string> literals;
  int depth = 0;
  for (size_t i = at; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      std::string literal;
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) ++i;
        literal += code[i];
      }
      if (depth == 0) literals.push_back(literal);
    } else if (c == '\'') {
      for (++i; i < code.size() && code[i] != '\''; ++i) {
        if (code[i] == '\\') ++i;
      }
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth-- == 0) break;
    } else if (depth == 0 && c == ',') {
      break;
    } else if (depth == 0 && c == '+') {
      return {};
    }
  }
  return literals;
}

// Every term named by a call in the game's code (the program, the engine, the game and its
// content), with where it is named.
std::vector<NamedTerm> TermsNamedByTheCode() {
  const std::vector<std::string> calls = {"Localization::Get(", "Skin::Term("};
  std::vector<NamedTerm> named;
  for (const char* folder : {"apps", "src", "content"}) {
    const std::filesystem::path root = std::filesystem::path(DETECTIVE_SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::optional<std::string> code = platform::AtomicFile::Read(entry.path().string());
      if (!code) {
        ADD_FAILURE() << "cannot read " << entry.path();
        continue;
      }
      for (const std::string& call : calls) {
        for (size_t at = code->find(call); at != std::string::npos; at = code->find(call, at + 1)) {
          const std::string where =
              std::filesystem::relative(entry.path(), DETECTIVE_SOURCE_DIR).string() + ":" +
              std::to_string(1 + std::count(code->begin(), code->begin() + static_cast<long>(at), '\n'));
          for (const std::string& term : LiteralTermsOfFirstArgument(*code, at + call.size()))
            named.push_back({term, where});
        }
      }
    }
  }
  return named;
}

class LocalizationTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& language : kLanguages) {
      tables[language] = ReadTable(language);
      ASSERT_TRUE(tables[language].is_object()) << language << ": the table is not an object of term -> text";
    }
    UseLanguage("en");
    std::string error;
    ASSERT_TRUE(ConfigLoader::Load(kContent + "/config", config, assets, error)) << error;
  }

  // The term has a text in every language.
  void ExpectTerm(const std::string& term, const std::string& usedBy) {
    for (const std::string& language : kLanguages) {
      EXPECT_TRUE(tables[language].contains(term))
          << language << " has no text for \"" << term << "\" (" << usedBy << ")";
    }
  }

  // The tables loaded by the game's localisation service in `language`, and the case tables
  // built in it, as the game builds them once its language is chosen.
  void UseLanguage(const std::string& language) {
    for (const std::string& each : kLanguages)
      ASSERT_TRUE(platform::Localization::LoadTableFile(each, TablePath(each)));
    platform::Localization::SetLanguage(language);
    Constant::Init();
  }

  support::TestWorld world;
  std::map<std::string, platform::Json> tables;
  GameConfig config;
  GameAssets assets;
};

TEST_F(LocalizationTablesTest, EveryTermHasAText) {
  for (const std::string& language : kLanguages) {
    for (const auto& [term, text] : tables[language].items()) {
      ASSERT_TRUE(text.is_string()) << language << ": the text of \"" << term << "\" is not text";
      EXPECT_NE(text.get<std::string>().find_first_not_of(" \t\n"), std::string::npos)
          << language << ": the text of \"" << term << "\" is empty";
    }
  }
}

TEST_F(LocalizationTablesTest, BothLanguagesHaveTheSameTerms) {
  for (const auto& [term, text] : tables["en"].items()) EXPECT_TRUE(tables["zh"].contains(term)) << "zh lacks " << term;
  for (const auto& [term, text] : tables["zh"].items()) EXPECT_TRUE(tables["en"].contains(term)) << "en lacks " << term;
}

TEST_F(LocalizationTablesTest, TranslationsKeepThePlaceholdersOfTheEnglishText) {
  for (const auto& [term, english] : tables["en"].items()) {
    if (!tables["zh"].contains(term) || !english.is_string() || !tables["zh"][term].is_string()) continue;
    EXPECT_EQ(PlaceholdersOf(tables["zh"][term].get<std::string>()), PlaceholdersOf(english.get<std::string>()))
        << "placeholders of \"" << term << "\"";
  }
}

TEST_F(LocalizationTablesTest, EveryCaseTitleReadsInBothLanguagesAndInEnglishIsTheCaseTitle) {
  const std::pair<const char*, const Constant::LevelTable*> caseTables[] = {
      {"regular case", &Constant::newLevel.get()},
      {"famous case", &Constant::famousLevel.get()},
      {"VIP case", &Constant::vipLevel.get()},
      {"secret case", &Constant::secretLevel.get()},
  };
  for (const auto& [kind, table] : caseTables) {
    ASSERT_FALSE(table->empty()) << kind;
    for (const auto& [key, row] : *table) {
      const std::string usedBy = std::string(kind) + " " + std::to_string(key);
      ExpectTerm(row.caseNameKey, usedBy);
      if (tables["en"].contains(row.caseNameKey)) {
        EXPECT_EQ(tables["en"][row.caseNameKey], row.caseType) << usedBy;
      }
    }
  }
}

// The name term of every row of the four case tables, with the table it comes from.
std::vector<NamedTerm> CulpritNameTerms() {
  const std::pair<const char*, const std::vector<std::string_view>*> kinds[] = {
      {"regular case", &CaseTableRows::NewLevelRows()},
      {"famous case", &CaseTableRows::FamousLevelRows()},
      {"VIP case", &CaseTableRows::VIPLevelRows()},
      {"secret case", &CaseTableRows::SecretLevelRows()},
  };
  std::vector<NamedTerm> terms;
  for (const auto& [kind, rows] : kinds) {
    for (size_t i = 0; i < rows->size(); ++i) {
      const std::string_view row = (*rows)[i];
      terms.push_back({std::string(row.substr(row.rfind(';') + 1)), std::string(kind) + " row " + std::to_string(i)});
    }
  }
  return terms;
}

bool IsPlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A culprit reads in Latin letters in the English game and in Chinese in the Chinese one, and
// the case tables the game builds carry the name in the language it was built in.
TEST_F(LocalizationTablesTest, EveryCulpritIsNamedInTheLanguageOfTheGame) {
  const std::vector<NamedTerm> terms = CulpritNameTerms();
  ASSERT_EQ(terms.size(), Constant::newLevel->size() + Constant::famousLevel->size() + Constant::vipLevel->size() +
                              Constant::secretLevel->size());
  std::set<std::string> english;
  for (const NamedTerm& each : terms) {
    SCOPED_TRACE(each.where);
    ExpectTerm(each.term, each.where);
    const std::string en = tables["en"].value(each.term, std::string());
    const std::string zh = tables["zh"].value(each.term, std::string());
    EXPECT_TRUE(IsPlainAscii(en)) << "\"" << en << "\" in the English game";
    EXPECT_FALSE(IsPlainAscii(zh)) << "\"" << zh << "\" in the Chinese game";
    EXPECT_TRUE(english.insert(en).second) << "two culprits called " << en;
  }
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::pair<const char*, const Constant::LevelTable*> built[] = {
        {"regular case", &Constant::newLevel.get()},
        {"famous case", &Constant::famousLevel.get()},
        {"VIP case", &Constant::vipLevel.get()},
        {"secret case", &Constant::secretLevel.get()},
    };
    // The tables keep their rows in the order of their keys.
    size_t next = 0;
    for (const auto& [kind, table] : built) {
      for (const auto& [key, row] : *table) {
        EXPECT_EQ(row.characterName, tables[language].value(terms[next++].term, std::string("(none)")))
            << kind << " " << key;
      }
    }
  }
  EXPECT_FALSE(world.logs().Contains("Localization: no "));
}

TEST_F(LocalizationTablesTest, EveryMissionOfTheContentShowsItsDescriptionFilledIn) {
  for (const std::string& language : kLanguages) {
    UseLanguage(language);
    for (size_t set = 0; set < assets.dailyMissions.size(); ++set) {
      for (const MissionInfo& mission : assets.dailyMissions[set].missions) {
        if (!HasDescription(mission.missionType)) continue;
        const std::string term = DescriptionTermOf(mission);
        const LevelConfig* famous = Constant::GetFamousLevelConfig(mission.value);
        const platform::Localization::Params params = {
            {"COUNT", std::to_string(mission.value)},
            {"CRIMINAL", mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished && famous
                             ? famous->characterName
                             : std::string()}};
        const std::string text = platform::Localization::Get(term, params);
        EXPECT_NE(text, term) << language << ": no text for the mission of set " << set;
        EXPECT_TRUE(text.find('{') == std::string::npos) << language << ": \"" << text << "\" keeps a placeholder";
        if (mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished) {
          ASSERT_NE(famous, nullptr);
          EXPECT_NE(text.find(famous->characterName), std::string::npos) << language << ": " << text;
        } else {
          EXPECT_NE(text.find(std::to_string(mission.value)), std::string::npos) << language << ": " << text;
        }
      }
    }
  }
  EXPECT_FALSE(world.logs().Contains("Localization: no "));
}

// Missions the content could define tomorrow: every minigame kind with every sub-kind the
// configuration accepts for it, and every other mission type that shows a description.
TEST_F(LocalizationTablesTest, EveryMissionTheContentMayDefineHasADescription) {
  std::string error;
  ASSERT_TRUE(ConfigLoader::Validate(config, assets, error)) << error;
  ASSERT_FALSE(assets.dailyMissions.empty());
  const std::vector<std::string> subKinds = {"", "Fingerprint", "DNA", "Weapon", "Face"};
  int withSubKind = 0;
  for (MiniGameType kind : AllValues<MiniGameType>(MiniGameTypeName)) {
    for (const std::string& subKind : subKinds) {
      GameAssets probe = assets;
      MissionInfo& mission = probe.dailyMissions[0].missions[0];
      mission.missionType = MissionType::CheckXMinigameCount;
      mission.miniGameType = kind;
      mission.subGameType = subKind;
      if (!ConfigLoader::Validate(config, probe, error)) continue;
      withSubKind += subKind.empty() ? 0 : 1;
      ExpectTerm(DescriptionTermOf(mission), "a minigame-count mission");
    }
  }
  EXPECT_GT(withSubKind, 0) << "no sub-kind was accepted, so none was checked";
  for (MissionType type : AllValues<MissionType>(MissionTypeName)) {
    if (type != MissionType::CheckXMinigameCount && HasDescription(type))
      ExpectTerm(MissionTypeName(type), "a mission");
  }
}

TEST_F(LocalizationTablesTest, TheFixedTermsOfTheGameHaveTexts) {
  const std::pair<const char*, const char*> terms[] = {
      {"revealbrush_reveal_dna", "reveal brush title"},
      {"revealbrush_reveal_fingerprint", "reveal brush title"},
      {"scan_search_weapon", "scan title"},
      {"scan_scan_dna", "scan title"},
      {"scan_scan_fingerprint", "scan title"},
      {"mugshot_objective_fingerprint", "mugshot objective"},
      {"mugshot_objective_dna", "mugshot objective"},
      {"mugshot_objective_face", "mugshot objective"},
      {"witness_ask_partner", "witness title"},
      {"witness_question_witness", "witness title"},
      {"witness_line_partner", "the partner's opening line"},
      {"witness_line_witness", "the witness's opening line"},
      {"choice_title", "choice title"},
      {"choice_title_fingerprint", "choice title of fingerprints"},
      {"rotate_find_fingerprint", "rotate objective"},
      {"rotate_find_dna", "rotate objective"},
      {"arrested", "win headline"},
      {"max", "police station upgrade at the top level"},
      {"free", "famous offer once unlocked"},
  };
  for (const auto& [term, usedBy] : terms) ExpectTerm(term, usedBy);
}

TEST_F(LocalizationTablesTest, EveryTermTheCodeNamesHasAText) {
  const std::vector<NamedTerm> named = TermsNamedByTheCode();
  std::set<std::string> terms;
  for (const NamedTerm& each : named) {
    terms.insert(each.term);
    ExpectTerm(each.term, "named at " + each.where);
  }
  // The win headline's term and a title plate's show that both kinds of call were read.
  EXPECT_EQ(terms.count("arrested"), 1u);
  EXPECT_EQ(terms.count("settings_title"), 1u);
}

// The week of reminders the game schedules when it goes to the background, read from the
// tables the content loads at start.
class ReminderTextsTest : public apptest::GameFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReminderTextsTest, AWeekOfRemindersReadsFromTheTables) {
  const std::string language = GetParam();
  const platform::Json table = ReadTable(language);
  Launch(apptest::Utc(2027, 3, 10, 12, 0, 0));
  platform::Localization::SetLanguage(language);
  world().engine().SetPaused(true);

  const std::vector<platform::ScheduledNotification> reminders = devices().notifications->Scheduled();
  ASSERT_EQ(reminders.size(), 7u);
  std::set<std::string> termsUsed;
  for (int k = 1; k <= 7; ++k) {
    const int dayOfYear = platform::DateTime::FromCalendar(2027, 3, 10 + k).DayOfYear();
    const std::string term = "notification_" + std::to_string(dayOfYear % 4 + 1);
    termsUsed.insert(term);
    const platform::ScheduledNotification& reminder = reminders[static_cast<size_t>(k - 1)];
    EXPECT_EQ(reminder.title, table.value(term + "_title", std::string("(none)"))) << term;
    EXPECT_EQ(reminder.body, table.value(term + "_body", std::string("(none)"))) << term;
  }
  EXPECT_EQ(termsUsed.size(), 4u) << "a week passes through all four reminders";
  EXPECT_FALSE(world().logs().Contains("Localization: no "));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReminderTextsTest, ::testing::ValuesIn(kLanguages));

// Every scene of the game built in one language, and every screen of the main scene opened:
// each text a builder or a screen asks for has its text in that language.
class ScreenTextsTest : public apptest::MainSceneFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // The missing texts the log reported.
  std::vector<std::string> MissingTexts() {
    std::vector<std::string> missing;
    for (const platform::LogLine& line : world().logs().Lines()) {
      if (line.text.find("Localization: no ") != std::string::npos) missing.push_back(line.text);
    }
    return missing;
  }
};

TEST_P(ScreenTextsTest, EveryScreenAndSceneFindsItsTexts) {
  const std::string language = GetParam();
  beforeBoot = [language] { platform::Localization::SetLanguage(language); };
  OpenMainScene();
  ASSERT_EQ(platform::Localization::GetLanguage(), language);
  for (const auto& [type, panel] : ui().panels()) {
    SCOPED_TRACE(type.shortName());
    ui().OpenPanel(type);
    world().StepSeconds(1.0, 1.0 / 30.0);
  }
  for (const auto& [type, popup] : ui().popups()) {
    SCOPED_TRACE(type.shortName());
    ui().OpenPopup(type);
    world().StepSeconds(1.0, 1.0 / 30.0);
    ui().CloseActivePopup(true);
  }
  platform::SceneLoader& scenes = world().engine().scenes();
  for (int index = 0; index < scenes.count(); ++index) {
    SCOPED_TRACE(scenes.NameOf(index));
    world().engine().LoadSceneNow(index);
    world().StepSeconds(1.0, 1.0 / 30.0);
  }
  EXPECT_EQ(MissingTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, ::testing::ValuesIn(kLanguages));

}  // namespace
