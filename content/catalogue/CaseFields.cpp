#include "content/catalogue/CaseFields.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/Sprite.h"

namespace content {

namespace {

// Present while a catalogue is checked.
struct PictureChecks {
  std::unordered_map<std::string, bool> files;      // picture path -> whether its file exists
  std::vector<std::pair<std::string, bool>> asked;  // since the last take
};

std::optional<PictureChecks>& Checks() {
  static std::optional<PictureChecks> checks;
  return checks;
}

bool PictureFileExists(const std::string& path) {
  auto& checks = Checks();
  if (!checks) return !platform::AssetPaths::ResolvePicture(path).empty();
  auto [known, added] = checks->files.try_emplace(path, false);
  if (added) known->second = !platform::AssetPaths::ResolvePicture(path).empty();
  return known->second;
}

}  // namespace

bool CaseFields::PictureExists(const std::string& path) {
  // Pictures made while the game runs (the photographs' render textures) are registered.
  const bool exists = !path.empty() && (platform::Resources::Exists<platform::Sprite>(path) || PictureFileExists(path));
  if (Checks()) Checks()->asked.emplace_back(path, exists);
  return exists;
}

void CaseFields::RememberPictureFiles() { Checks().emplace(); }

std::vector<std::pair<std::string, bool>> CaseFields::TakeAskedPictures() {
  if (!Checks()) return {};
  return std::exchange(Checks()->asked, {});
}

void CaseFields::ForgetPictureFiles() { Checks().reset(); }

bool CaseFields::Picture(JsonFieldReader& fields, std::string_view key, std::string& out) {
  std::string path = out;
  if (!fields.Field(key, path)) return false;
  if (!PictureExists(path)) return fields.Fail(key, "no picture '" + path + "'");
  out = path;
  return true;
}

bool CaseFields::Pictures(JsonFieldReader& fields, std::string_view key, std::vector<std::string>& out) {
  std::vector<std::string> paths = out;
  if (!fields.Field(key, paths)) return false;
  for (const std::string& path : paths) {
    if (!PictureExists(path)) return fields.Fail(key, "no picture '" + path + "'");
  }
  out = paths;
  return true;
}

bool CaseFields::Point(JsonFieldReader& fields, std::string_view key, glm::vec2& out) {
  if (!fields.Contains(key)) return fields.ok();
  platform::Json value;
  if (!fields.Field(key, value)) return false;
  glm::vec2 point;
  if (!value.is_array() || value.size() != 2 || !JsonFieldReader::Value(value[0], point.x) ||
      !JsonFieldReader::Value(value[1], point.y)) {
    return fields.Fail(key, "expected [x, y], got " + JsonFieldReader::Describe(value));
  }
  out = point;
  return true;
}

bool CaseFields::Index(JsonFieldReader& fields, std::string_view key, int32_t count, int32_t& out) {
  int32_t index = out;
  if (!fields.Field(key, index)) return false;
  if (index < 0 || index >= count) {
    return fields.Fail(key, std::to_string(index) + " is out of range (0 to " + std::to_string(count - 1) + ")");
  }
  out = index;
  return true;
}

}  // namespace content
