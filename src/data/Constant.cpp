#include "data/Constant.h"

#include <string_view>
#include <vector>

#include "data/CaseTableRows.h"
#include "platform/core/Log.h"
#include "platform/io/Localization.h"
#include "platform/io/PlayerPrefs.h"

platform::Static<Constant::LevelTable> Constant::newLevel;
platform::Static<Constant::LevelTable> Constant::famousLevel;
platform::Static<Constant::LevelTable> Constant::vipLevel;
platform::Static<Constant::LevelTable> Constant::secretLevel;
platform::Static<std::function<std::string()>> Constant::channelSource;
platform::Static<platform::PublisherHost*> Constant::publisherHost{nullptr};

namespace {

constexpr const char* kActivityClass = "org.orvane.demo.AppActivity";

// Splits at every ';' and takes fields 0 to 4; the reward starts at 0. The table names each
// culprit by a term, so the name reads in the player's language.
LevelConfig ParseRow(std::string_view row) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t end = row.find(';', start);
    fields.emplace_back(row.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  fields.resize(5);
  return LevelConfig{fields[0], fields[1], fields[2], fields[3], platform::Localization::Get(fields[4]), 0};
}

void Build(Constant::LevelTable& table, const std::vector<std::string_view>& rows, int32_t (*keyOf)(int32_t)) {
  table.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    table[keyOf(index)] = ParseRow(rows[i]);
  }
}

int32_t SameKey(int32_t i) { return i; }

LevelConfig* Find(Constant::LevelTable& table, int32_t key, const char* what) {
  auto it = table.find(key);
  if (it != table.end()) return &it->second;
  platform::Log::Error(std::string("constant ") + what + " is null! id = " + std::to_string(key));
  return nullptr;
}

bool IsFirstThreeVip(int32_t id) { return id == 0 || id == 1 || id == 2; }

}  // namespace

void Constant::Init() {
  Build(newLevel, CaseTableRows::NewLevelRows(), &GetNewLevelIndex);
  Build(famousLevel, CaseTableRows::FamousLevelRows(), &SameKey);
  Build(vipLevel, CaseTableRows::VIPLevelRows(), &SameKey);
  Build(secretLevel, CaseTableRows::SecretLevelRows(), &SameKey);
}

int32_t Constant::GetNewLevelIndex(int32_t i) { return i >= 45 && i < 50 ? i + 5 : i; }

LevelConfig* Constant::GetNewLevelConfig(int32_t id) {
  return Find(newLevel, GetNewLevelIndex(id), "GetNewLevelConfig");
}
LevelConfig* Constant::GetFamousLevelConfig(int32_t id) { return Find(famousLevel, id, "GetFamousLevelConfig"); }
LevelConfig* Constant::GetVIPLevelConfig(int32_t id) { return Find(vipLevel, id, "GetVIPLevelConfig"); }
LevelConfig* Constant::GetSecretLevelConfig(int32_t id) { return Find(secretLevel, id, "GetSecretLevelConfig"); }

int32_t Constant::GetRVNum(int32_t id) { return platform::PlayerPrefs::GetInt(RVNumStr + std::to_string(id), 0); }

void Constant::AddRVNum(int32_t id) { platform::PlayerPrefs::SetInt(RVNumStr + std::to_string(id), GetRVNum(id) + 1); }

int32_t Constant::GetVipRVNum(int32_t id) { return IsFirstThreeVip(id) ? 4 : 5; }

bool Constant::IsVIPUnlock(int32_t id) {
  if (IsCommonChannel()) return true;
  return GetRVNum(id) >= GetVipRVNum(id);
}

int32_t Constant::GetVipGemPrice(int32_t id) { return id == 0 || id == 1 ? 50 : 60; }

int32_t Constant::GetVIPUnlockLevelById(int32_t id) {
  if (IsCommonChannel() || IsSucaiChannel()) return 1;
  return id == -1 ? -1 : id + 4;
}

std::string Constant::Channel() { return *channelSource ? (*channelSource)() : std::string(); }

bool Constant::IsCommonChannel() { return Channel() == "common"; }
bool Constant::IsSucaiChannel() { return Channel() == "sucai"; }
bool Constant::IsVivoChannel() { return Channel() == "vivo"; }
// The game never runs inside an authoring editor, so only the channel decides.
bool Constant::IsOppoChannel() { return Channel() == "oppo"; }
bool Constant::ShowEmailText() { return IsVivoChannel(); }

bool Constant::ForceHideRVBtn() {
  if (!*publisherHost) return false;
  try {
    return platform::PublisherHost::Text((*publisherHost)->CallStatic(kActivityClass, "ForceHideRVBtn")) == "true";
  } catch (...) {
    // A device whose activity lacks the method simply does not hide the buttons.
    return false;
  }
}
