#include "content/catalogue/CaseCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>

#include "app/ApplicationManager.h"
#include "app/AssetLookups.h"
#include "content/catalogue/CaseFields.h"
#include "content/catalogue/StepKinds.h"
#include "data/Constant.h"
#include "game/Level.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/JsonFieldReader.h"
#include "platform/render/Sprite.h"

namespace content {
namespace {

using platform::Json;

// Case files are small; anything larger is not one.
constexpr std::uintmax_t kMostFileBytes = 256 * 1024;

struct CaseKind {
  const char* prefix;
  LevelConfig* (*row)(int32_t id);
};

const CaseKind kCaseKinds[] = {
    {"NewLevel", &Constant::GetNewLevelConfig},
    {"FamousLevel", &Constant::GetFamousLevelConfig},
    {"SubcriptionLevel", &Constant::GetVIPLevelConfig},
    {"SecretLevel", &Constant::GetSecretLevelConfig},
};

// The case's kind and number, or none when `name` is no case name.
const CaseKind* KindOf(const std::string& name, int32_t& number) {
  for (const CaseKind& kind : kCaseKinds) {
    const std::string_view prefix = kind.prefix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (digits.size() > 1 && digits[0] == '0')) {
      return nullptr;
    }
    number = std::stoi(digits);
    return &kind;
  }
  return nullptr;
}

std::string StepWhere(size_t index, const Json& step) {
  std::string where = "step " + std::to_string(index);
  if (step.is_object() && step.contains("kind") && step["kind"].is_string()) {
    where += " (" + step["kind"].get<std::string>() + ")";
  }
  return where;
}

// The step's kind read from its "kind" field, or none (the reader holds why).
const StepKinds::Kind* ReadKind(JsonFieldReader& fields) {
  MiniGameType type = MiniGameType::Find;
  if (!fields.Contains("kind")) fields.Fail("kind", "missing");
  if (!fields.Name("kind", type, &MiniGameTypeFromName, "minigame kind") || !fields.ok()) return nullptr;
  const StepKinds::Kind* kind = StepKinds::Find(type);
  if (!kind) fields.Fail("kind", "the game has no " + MiniGameTypeName(type) + " step yet");
  return kind;
}

// The case's steps, or none and the reason.
const Json* StepsOf(const Json& file, std::string& error) {
  JsonFieldReader top(file, "");
  Json steps;
  top.Required("steps", steps);
  top.RejectUnknownKeys();
  if (!top.ok()) {
    error = top.error();
    return nullptr;
  }
  if (!file["steps"].is_array()) {
    error = "steps: expected a list, got " + JsonFieldReader::Describe(file["steps"]);
    return nullptr;
  }
  if (file["steps"].empty()) {
    error = "steps: a case needs a step";
    return nullptr;
  }
  return &file["steps"];
}

void FillFromTable(Level& level, const std::string& name) {
  int32_t number = 0;
  const CaseKind* kind = KindOf(name, number);
  const LevelConfig* row = kind ? kind->row(number) : nullptr;
  if (!row) return;
  level.caseType = row->caseType;
  level.characterName = row->characterName;
  level.characterSprite = platform::Resources::Load<platform::Sprite>(row->characterSprite);
  level.offerCardSprite = platform::Resources::Load<platform::Sprite>(row->offerCardSprite);
}

// The case's level with every step under it, inactive until the level starts it. A step that
// cannot be built now leaves the object without a level, which the game refuses to play.
platform::GameObject& BuildLevel(const std::string& name, const Json& steps, platform::Transform* parent) {
  platform::GameObject& root = platform::GameObject::Create(name);
  if (parent) root.transform().SetParent(parent);
  const GameAssets* assets = ApplicationManager::assets();
  static const GameAssets kNoAssets;
  std::vector<AMinigameManager*> built;
  for (size_t i = 0; i < steps.size(); ++i) {
    JsonFieldReader fields(steps[i], "");
    const StepKinds::Kind* kind = ReadKind(fields);
    std::string error = fields.error();
    AMinigameManager* step =
        kind ? kind->build(fields, assets ? *assets : kNoAssets, root.transform(), error) : nullptr;
    if (!step) {
      platform::Log::Error("CaseCatalogue - " + name + ", " + StepWhere(i, steps[i]) + ": " + error);
      return root;
    }
    built.push_back(step);
  }
  Level& level = root.AddComponent<Level>();
  FillFromTable(level, name);
  for (AMinigameManager* step : built) level.minigames.emplace_back(*step);
  return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code || size > kMostFileBytes) {
    error = code ? "cannot be read" : "is larger than a case file can be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

// What checking one case file found: why it is refused, or its steps.
struct CheckedCase {
  std::string error;
  std::shared_ptr<const Json> steps;
};

CheckedCase CheckText(std::string_view text, const GameAssets& assets) {
  CheckedCase checked;
  std::optional<Json> file = JsonFieldReader::Parse(text, checked.error);
  if (!file) return checked;
  const Json* steps = StepsOf(*file, checked.error);
  if (!steps) return checked;
  for (size_t i = 0; i < steps->size(); ++i) {
    JsonFieldReader fields((*steps)[i], "");
    if (const StepKinds::Kind* kind = ReadKind(fields)) kind->check(fields, assets);
    fields.RejectUnknownKeys();
    if (!fields.ok()) {
      checked.error = StepWhere(i, (*steps)[i]) + ": " + fields.error();
      return checked;
    }
  }
  checked.steps = std::make_shared<const Json>(std::move((*file)["steps"]));
  return checked;
}

// Every test world checks the same files against the same pictures: a file checked once in
// this process is not checked again while its text, the pictures' folder, the photographs'
// textures and the answer for each picture it names are the same. The text itself is the
// key, so a file rewritten in the same instant is checked anew. Only while the pictures are
// remembered (a whole catalogue's check): the pictures a case names are known then.
class CheckedCases {
 public:
  CheckedCase Check(const std::string& path, const std::string& text, const GameAssets& assets) {
    const std::string context =
        platform::AssetPaths::Root() + "\n" + std::to_string(assets.photoEvidencesRenderTexture.size());
    {
      std::lock_guard lock(m_mutex);
      auto found = m_cases.find(path);
      if (found != m_cases.end() && found->second.text == text && found->second.context == context &&
          SamePictures(found->second.pictures)) {
        return found->second.checked;
      }
    }
    CaseFields::TakeAskedPictures();
    CheckedCase checked = CheckText(text, assets);
    std::lock_guard lock(m_mutex);
    m_cases[path] = Entry{text, context, CaseFields::TakeAskedPictures(), checked};
    return checked;
  }

 private:
  struct Entry {
    std::string text;
    std::string context;
    std::vector<std::pair<std::string, bool>> pictures;  // each picture named, and whether it existed
    CheckedCase checked;
  };

  static bool SamePictures(const std::vector<std::pair<std::string, bool>>& pictures) {
    return std::all_of(pictures.begin(), pictures.end(),
                       [](const auto& picture) { return CaseFields::PictureExists(picture.first) == picture.second; });
  }

  std::mutex m_mutex;
  std::map<std::string, Entry> m_cases;
};

CheckedCases& ProcessCheckedCases() {
  static CheckedCases cases;
  return cases;
}

}  // namespace

bool CaseCatalogue::IsCaseName(const std::string& name) {
  int32_t number = 0;
  return KindOf(name, number) != nullptr;
}

std::string CaseCatalogue::Check(std::string_view text, const GameAssets& assets) {
  return CheckText(text, assets).error;
}

std::vector<std::string> CaseCatalogue::Install(const std::string& folder, const GameAssets& assets) {
  std::vector<std::string> refused;
  std::error_code code;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (code) refused.push_back("CaseCatalogue - the cases folder " + folder + " cannot be read");
  std::sort(files.begin(), files.end());
  CaseFields::RememberPictureFiles();
  for (const std::filesystem::path& path : files) {
    const std::string name = path.stem().string();
    std::string error;
    std::optional<std::string> text = ReadFile(path, error);
    if (text && !IsCaseName(name)) error = "is not named after a case";
    std::shared_ptr<const Json> steps;
    if (text && error.empty()) {
      CheckedCase checked = ProcessCheckedCases().Check(path.string(), *text, assets);
      error = std::move(checked.error);
      steps = std::move(checked.steps);
    }
    if (!error.empty()) {
      refused.push_back("CaseCatalogue - case " + name + " refused: " + error);
      AssetLookups::RefuseLevel(name);
      continue;
    }
    platform::Resources::Register<platform::Prefab>(
        name,
        std::make_shared<platform::Prefab>(
            name, [ name, steps ](platform::Transform * parent) -> auto& { return BuildLevel(name, *steps, parent); }));
  }
  CaseFields::ForgetPictureFiles();
  for (const std::string& line : refused) platform::Log::Error(line);
  return refused;
}

}  // namespace content
