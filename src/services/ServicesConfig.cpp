#include "services/ServicesConfig.h"

#include <cctype>

#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"
#include "services/GDPRPopup.h"
#include "services/TenjinProvider.h"

namespace {

bool ReadText(const platform::Json& json, const char* key, std::string& out, std::string& error) {
  JsonFieldReader reader(json, "");
  if (reader.Field(key, out)) return true;
  error = reader.error();
  return false;
}

}  // namespace

bool ServicesConfig::IsValidAttributionKey(const std::string& key) {
  if (key.empty()) return true;
  if (key.size() != 32) return false;
  for (unsigned char c : key) {
    if (!std::isdigit(c) && !(c >= 'A' && c <= 'Z')) return false;
  }
  return true;
}

std::optional<ServicesConfig> ServicesConfig::FromJson(const platform::Json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the service settings are a JSON object";
    return std::nullopt;
  }
  ServicesConfig config;
  if (auto tests = json.find("abTests"); tests != json.end()) {
    std::optional<std::vector<ABTestingConfig>> list = ABTestingConfig::ListFromJson(*tests, error);
    if (!list) {
      error = "abTests: " + error;
      return std::nullopt;
    }
    config.abTests = std::move(*list);
  }
  if (!ReadText(json, "attributionApiKey", config.attributionApiKey, error) ||
      !ReadText(json, "privacyAddress", config.privacyAddress, error)) {
    return std::nullopt;
  }
  // The message never repeats the key.
  if (!IsValidAttributionKey(config.attributionApiKey)) {
    error = "attributionApiKey is not 32 upper-case letters and digits";
    return std::nullopt;
  }
  return config;
}

std::optional<ServicesConfig> ServicesConfig::Load(const std::string& path, std::string& error) {
  std::string reason;
  std::optional<std::string> text = platform::AtomicFile::Read(path, &reason);
  if (!text) {
    error = path + ": cannot read: " + reason;
    return std::nullopt;
  }
  const std::optional<platform::Json> json = JsonFieldReader::Parse(*text, error);
  if (!json) {
    error = path + ": " + error;
    return std::nullopt;
  }
  std::optional<ServicesConfig> config = FromJson(*json, error);
  if (!config) error = path + ": " + error;
  return config;
}

void ServicesConfig::Apply() const {
  Brannock::Services::ExternalServices::Analytics::TenjinProvider::apiKey = attributionApiKey;
  GDPRPopup::defaultPrivacyAddress = privacyAddress;
}
