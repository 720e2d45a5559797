// The case files: each case is checked whole when the game starts, a broken one is refused
// with a line naming the case, the step and the fault, and a sound one becomes a level whose
// steps are built when the case starts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/AssetLookups.h"
#include "content/Content.h"
#include "content/catalogue/CaseCatalogue.h"
#include "content/scenes/ContentFolder.h"
#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "game/Level.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using content::CaseCatalogue;

class CaseCatalogueTest : public testing::Test {
 protected:
  CaseCatalogueTest() {
    support::TestWorldOptions options;
    options.registerContent = content::RegisterAll;
    world = std::make_unique<support::TestWorld>(options);
    std::string error;
    EXPECT_TRUE(ConfigLoader::LoadGameAssets(
        content::ContentFolder::Path() + "/config/" + ConfigLoader::kGameAssetsFile, assets, error))
        << error;
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder.File(name)) << text; }

  std::unique_ptr<support::TestWorld> world;
  support::TempDir folder;
  GameAssets assets;
};

// A case of the given steps.
std::string CaseWith(const std::string& step) { return R"({"steps": [)" + step + "]}"; }

TEST_F(CaseCatalogueTest, AFaultyCaseIsNamedByItsStepAndFault) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"{\"steps\": [", "JSON"},
      {"{}", "steps: missing"},
      {R"({"steps": []})", "steps: a case needs a step"},
      {R"({"steps": [], "title": "x"})", "title"},
      {CaseWith(R"({"kind": "Teleport"})"), "step 0 (Teleport): kind: expected minigame kind name"},
      {CaseWith(R"({"brushType": "DNA"})"), "step 0: kind: missing"},
      {CaseWith(R"({"kind": "RevealBrush", "surface": "bg/nowhere"})"),
       "step 0 (RevealBrush): surface: no picture 'bg/nowhere'"},
      {CaseWith(R"({"kind": "RevealBrush", "traces": []})"),
       "step 0 (RevealBrush): traces: a brush step needs a trace"},
      {CaseWith(R"({"kind": "RevealBrush", "traces": [{"picture": "fingerprint_01", "position": [1]}]})"),
       "step 0 (RevealBrush): traces[0].position: expected [x, y]"},
      {CaseWith(R"({"kind": "RevealBrush", "colour": "red"})"), "step 0 (RevealBrush): colour"},
      {CaseWith(R"({"kind": "Scan"}, {"kind": "Scan", "scanType": "Smell"})"),
       "step 1 (Scan): scanType: expected scan type name"},
      {CaseWith(R"({"kind": "Scan", "evidenceRadius": 0})"), "step 0 (Scan): evidenceRadius: must be above 0"},
      {CaseWith(R"({"kind": "Mugshot", "targetIndex": 400})"),
       "step 0 (Mugshot): targetIndex: 400 names no Face picture"},
      {CaseWith(R"({"kind": "Mugshot", "otherPartCount": 5})"), "step 0 (Mugshot): otherPartCount: 5 is out of range"},
      {CaseWith(R"({"kind": "Photo", "evidences": [{"picture": "clues/glove", "renderTextureIndex": 4}]})"),
       "step 0 (Photo): evidences[0].renderTextureIndex: 4 is out of range (0 to 3)"},
      {CaseWith(R"({"kind": "ScanSuspect", "isLeftSuspect": "yes"})"), "step 0 (ScanSuspect): isLeftSuspect: expected"},
      {CaseWith(R"({"kind": "DrawBody", "outlinePath": "Q 1 2"})"), "step 0 (DrawBody): outlinePath: draws no outline"},
      {CaseWith(R"({"kind": "DrawBody", "initialCompletion": 1.5})"),
       "step 0 (DrawBody): initialCompletion: must be from 0 to 1"},
      {CaseWith(R"({"kind": "DrawBody", "weapon": "spork"})"), "step 0 (DrawBody): weapon: no picture 'spork'"},
      {CaseWith(R"({"kind": "AnalyseDNA", "recipe": [0.5, 0.4, 0.9]})"),
       "step 0 (AnalyseDNA): recipe: the three tops must rise"},
      {CaseWith(R"({"kind": "AnalyseDNA", "recipe": [0.2, 0.4]})"),
       "step 0 (AnalyseDNA): recipe: expected three fractions"},
      {CaseWith(R"({"kind": "AnalyseDNA", "dnaPicture": "adn-99"})"),
       "step 0 (AnalyseDNA): dnaPicture: no picture 'adn-99'"},
      {CaseWith(R"({"kind": "Puzzle", "document": "map"})"), "step 0 (Puzzle): document: no torn document 'map'"},
      {CaseWith(R"({"kind": "Puzzle", "scattered": [{"position": [2.6, 0]}]})"),
       "step 0 (Puzzle): scattered[0].position: is off the desk"},
      {CaseWith(R"({"kind": "Puzzle", "scattered": [{}, {}, {}, {}, {}, {}, {}]})"),
       "step 0 (Puzzle): scattered: the document has 6 pieces"},
      {CaseWith(R"({"kind": "Rotate", "evidenceType": "Hair"})"),
       "step 0 (Rotate): evidenceType: expected evidence type name"},
      {CaseWith(R"({"kind": "Rotate", "trace": "fingerprint_99"})"),
       "step 0 (Rotate): trace: no picture 'fingerprint_99'"},
      {CaseWith(R"({"kind": "LieDetector", "rightSuspect": "vilain-99"})"),
       "step 0 (LieDetector): rightSuspect: no picture 'vilain-99'"},
      {CaseWith(R"({"kind": "LieDetector", "isLeftSuspect": 1})"), "step 0 (LieDetector): isLeftSuspect: expected"},
      {CaseWith(R"({"kind": "Find", "weapons": ["hammer", "knife"], "trueIndex": 0})"),
       "step 0 (Find): weapons: a find step offers 3 weapons, got 2"},
      {CaseWith(R"({"kind": "Find", "weapons": ["hammer", "spork", "knife"]})"),
       "step 0 (Find): weapons: no picture 'spork'"},
      {CaseWith(R"({"kind": "Find", "trueIndex": 3})"), "step 0 (Find): trueIndex: 3 is out of range (0 to 2)"},
      {CaseWith(R"({"kind": "Find", "evidenceTextureIndex": -1})"),
       "step 0 (Find): evidenceTextureIndex: -1 is out of range (0 to 3)"},
      {CaseWith(R"({"kind": "Collect", "clues": []})"),
       "step 0 (Collect): clues: a collect step has 1 to 3 clues, got 0"},
      {CaseWith(R"({"kind": "Collect", "clues": [{"picture": "clues/ring"}, {"picture": "clues/ring"},
                   {"picture": "clues/ring"}, {"picture": "clues/ring"}]})"),
       "step 0 (Collect): clues: a collect step has 1 to 3 clues, got 4"},
      {CaseWith(R"({"kind": "Collect", "decoys": [{"picture": "clues/ring", "shake": true}]})"),
       "step 0 (Collect): decoys[0].shake"},
      {CaseWith(R"({"kind": "LineUp", "trueIndex": 4})"), "step 0 (LineUp): trueIndex: 4 is out of range (0 to 3)"},
      {CaseWith(R"({"kind": "LineUp", "clues": ["clues/ring", "clues/ring", "clues/ring", "clues/ring"]})"),
       "step 0 (LineUp): clues: a line-up shows up to 3 clues, got 4"},
      {CaseWith(R"({"kind": "Witness", "type": "Neighbour"})"), "step 0 (Witness): type: expected witness type name"},
      {CaseWith(R"({"kind": "Witness", "witness": "people/nobody"})"),
       "step 0 (Witness): witness: no picture 'people/nobody'"},
      {CaseWith(R"({"kind": "Witness", "clues": []})"), "step 0 (Witness): clues: a witness step needs a clue"},
      {CaseWith(R"({"kind": "Witness", "clues": [{"picture": "clues/ring", "partsActive": [1]}]})"),
       "step 0 (Witness): clues[0].partsActive[0]: expected true or false"},
      {CaseWith(R"({"kind": "Choice", "realSuspect": "vilain-0"})"),
       "step 0 (Choice): realSuspect: no picture 'vilain-0'"},
      {CaseWith(R"({"kind": "Choice", "fakeData": ["fingerprint_01", "fingerprint_02"]})"),
       "step 0 (Choice): fakeData: a choice has 3 other candidates, got 2"},
      {CaseWith(R"({"kind": "Choice", "fakeSuspects": ["vilain-4", "vilain-21"]})"),
       "step 0 (Choice): fakeSuspects: one owner for each other candidate: 3, got 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = CaseCatalogue::Check(c.text, assets);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(CaseCatalogueTest, SoundStepsOfEachKindPass) {
  for (const char* step :
       {R"({"kind": "RevealBrush", "brushType": "DNA", "traces": [{"picture": "adn-2", "position": [0.5, 1]}]})",
        R"({"kind": "Scan", "scanType": "DNA", "evidence": "adn-1", "props": [{"picture": "clues/ring"}]})",
        R"({"kind": "ScanSuspect", "weapon": "hammer", "isLeftSuspect": false})",
        R"({"kind": "Mugshot", "type": "Weapon", "targetIndex": 3, "activeParts": [true, false, true]})",
        R"({"kind": "Photo", "evidences": [{"picture": "clues/glove", "renderTextureIndex": 3}]})",
        R"({"kind": "Puzzle", "document": "photo", "scattered": [{"position": [-2.5, -5]}, {"position": [1, -3]}]})",
        R"({"kind": "Rotate", "evidenceType": "DNA", "trace": "clues/blood_drop", "startRotation": [0, 90, 0]})",
        R"({"kind": "Find", "weapons": ["anchor", "keys", "pen"], "trueIndex": 2, "evidenceTextureIndex": 3})",
        R"({"kind": "Collect", "background": "bg/park", "clues": [{"picture": "clues/ring", "position": [1, 2]}],
            "decoys": []})",
        R"({"kind": "LineUp", "clues": ["clues/ring"], "trueIndex": 3})",
        R"({"kind": "Witness", "type": "Partner", "witness": "people/partner-1",
            "clues": [{"picture": "clues/watch", "partsActive": [true, false, true, true, true]}]})",
        R"({"kind": "Choice", "realData": "adn-2", "realSuspect": "vilain-50",
            "fakeData": ["adn-3", "adn-4", "adn-5"], "fakeSuspects": ["vilain-51", "vilain-52", "vilain-53"]})",
        R"({"kind": "LieDetector", "leftSuspect": "vilain-5", "rightSuspect": "vilain-9", "isLeftSuspect": false})",
        R"({"kind": "AnalyseDNA", "recipe": [0.25, 0.5, 1.0], "fullLine": false})",
        R"({"kind": "DrawBody", "weapon": "", "initialCompletion": 0.5})"}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(CaseCatalogue::Check(CaseWith(step), assets), "");
  }
}

TEST_F(CaseCatalogueTest, ARefusedCaseGetsNoLevelAndASoundOneIsBuiltWhenItStarts) {
  Write("NewLevel40.json", CaseWith(R"({"kind": "ScanSuspect"}, {"kind": "Mugshot", "targetIndex": 2})"));
  Write("NewLevel41.json", CaseWith(R"({"kind": "Photo", "background": "bg/missing"})"));
  Write("OldLevel1.json", CaseWith(R"({"kind": "ScanSuspect"})"));
  // A case name the game's own catalogue does not hold.
  Write("SecretLevel9.json", CaseWith(R"({"kind": "Choice", "fakeData": []})"));
  const std::vector<std::string> refused = CaseCatalogue::Install(folder.path(), assets);
  ASSERT_EQ(refused.size(), 3u);
  EXPECT_EQ(refused[0], "CaseCatalogue - case NewLevel41 refused: step 0 (Photo): background: no picture 'bg/missing'");
  EXPECT_EQ(refused[1], "CaseCatalogue - case OldLevel1 refused: is not named after a case");
  EXPECT_EQ(
      refused[2],
      "CaseCatalogue - case SecretLevel9 refused: step 0 (Choice): fakeData: a choice has 3 other candidates, got 0");
  EXPECT_FALSE(platform::Resources::Exists<platform::Prefab>("SecretLevel9"));
  EXPECT_TRUE(AssetLookups::IsNewLevelRefused(41)) << "the deal never offers it";
  EXPECT_FALSE(AssetLookups::IsNewLevelRefused(40));

  platform::GameObject* object = platform::Instantiate(platform::Resources::Load<platform::Prefab>("NewLevel40"));
  ASSERT_NE(object, nullptr);
  Level* level = object->GetComponent<Level>();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->minigames.size(), 2u);
  EXPECT_EQ(level->minigames[0]->GetMinigameType(), "ScanSuspect");
  EXPECT_EQ(level->minigames[1]->GetMinigameType(), "Mugshot_Face");
}

TEST_F(CaseCatalogueTest, ACaseFileRewrittenBetweenStartsIsCheckedAnew) {
  // Each pair is the same length, written at once, so neither the size nor the time tells them apart.
  const std::string sound = CaseWith(R"({"kind": "RevealBrush", "surface": "bg/lab"})");
  const std::string broken = CaseWith(R"({"kind": "RevealBrush", "surface": "bg/lax"})");
  ASSERT_EQ(sound.size(), broken.size());
  const struct {
    const std::string& text;
    size_t refused;
  } starts[] = {{sound, 0}, {broken, 1}, {broken, 1}, {sound, 0}};
  int start = 0;
  for (const auto& s : starts) {
    SCOPED_TRACE(++start);
    Write("NewLevel42.json", s.text);
    const std::vector<std::string> refused = CaseCatalogue::Install(folder.path(), assets);
    ASSERT_EQ(refused.size(), s.refused);
    if (s.refused) {
      EXPECT_EQ(refused[0], "CaseCatalogue - case NewLevel42 refused: step 0 (RevealBrush): surface: no picture 'bg/lax'");
    }
  }
}

TEST_F(CaseCatalogueTest, APictureAddedAfterAStartIsFoundAtTheNextThoughTheCaseIsTheSame) {
  support::TempDir pictures;
  const std::string gameRoot = platform::AssetPaths::Root();
  platform::AssetPaths::SetRoot(pictures.path());
  Write("NewLevel43.json", CaseWith(R"({"kind": "RevealBrush", "surface": "new_wall"})"));
  const std::vector<std::string> before = CaseCatalogue::Install(folder.path(), assets);
  std::ofstream(pictures.File("new_wall.png")) << "picture";
  const std::vector<std::string> after = CaseCatalogue::Install(folder.path(), assets);
  platform::AssetPaths::SetRoot(gameRoot);

  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0], "CaseCatalogue - case NewLevel43 refused: step 0 (RevealBrush): surface: no picture 'new_wall'");
  EXPECT_TRUE(after.empty()) << after.front();
}

TEST_F(CaseCatalogueTest, EveryCaseOfTheGameIsSound) {
  const std::vector<std::string> refused =
      CaseCatalogue::Install(content::ContentFolder::Path() + "/" + CaseCatalogue::kFolder, assets);
  EXPECT_TRUE(refused.empty()) << refused.front();
  EXPECT_TRUE(platform::Resources::Exists<platform::Prefab>("NewLevel0"));
}

TEST(CaseNames, OnlyTheFourTablesNamesAreCases) {
  for (const char* name : {"NewLevel0", "NewLevel54", "FamousLevel13", "SubcriptionLevel4", "SecretLevel6"}) {
    EXPECT_TRUE(CaseCatalogue::IsCaseName(name)) << name;
  }
  for (const char* name :
       {"NewLevel", "NewLevel07", "NewLevel1a", "newlevel1", "Level3", "NewLevel-1", "NewLevel1234"}) {
    EXPECT_FALSE(CaseCatalogue::IsCaseName(name)) << name;
  }
}

}  // namespace
