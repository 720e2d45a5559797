#include "platform/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// Two-letter language codes and the names the device's list gives them.
constexpr std::array<std::pair<std::string_view, const char*>, 42> kLanguages = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"}, {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

bool IsSet(const char* value) { return value && *value; }

}  // namespace

std::string SystemLanguage::FromLocale(std::string_view locale) {
  // The language part ends at the territory, the script, the encoding or the modifier.
  const size_t end = locale.find_first_of("_-.@");
  const std::string_view part = locale.substr(0, end);
  std::string code;
  for (char c : part) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [language, name] : kLanguages) {
    if (code == language) return name;
  }
  return Unknown;
}

std::string SystemLanguage::FromLocaleSettings(const char* lcAll, const char* lcNumeric, const char* lang) {
  for (const char* setting : {lcAll, lcNumeric, lang}) {
    if (IsSet(setting)) return FromLocale(setting);
  }
  return Unknown;
}

std::string SystemLanguage::FromEnvironment() {
  return FromLocaleSettings(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"));
}

}  // namespace platform
