#pragma once
// The language the device is set to, named as the device's list of languages names it
// ("English", "French", "Chinese"). Numbers are written the way this language writes them,
// whatever language the game's own texts are shown in. On desktop it is the language of the
// locale that formats numbers.
#include <string>
#include <string_view>

namespace platform {

class SystemLanguage {
 public:
  // A language the list does not name, and the neutral "C" and "POSIX" locales.
  static constexpr const char* Unknown = "Unknown";

  // The language of a locale name ("fr_FR.UTF-8" -> "French", "es" -> "Spanish").
  static std::string FromLocale(std::string_view locale);
  // The language of the first locale setting that is set and not empty, in the order in which
  // they decide how numbers are written: LC_ALL, then LC_NUMERIC, then LANG.
  static std::string FromLocaleSettings(const char* lcAll, const char* lcNumeric, const char* lang);
  // The same, read from this process's environment.
  static std::string FromEnvironment();
};

}  // namespace platform
