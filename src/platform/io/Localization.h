#pragma once
// The game's texts: a term key ("Settings/Sound") answers its text in the current language.
// Tables come from the content (one JSON object of term -> text per language); the language
// comes from the system locale or the command line. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/StaticState.h"

namespace platform {

class Localization {
 public:
  using Params = std::map<std::string, std::string>;

  // Replaces the table of a language with the members of a JSON object (term -> text). A
  // value that is not text is skipped with a log line; a table that is not an object is not
  // loaded (false and a log line, the old table stays).
  static bool LoadTable(const std::string& language, const Json& table);
  // The same from a file; an unreadable or malformed file is a log line and no table.
  static bool LoadTableFile(const std::string& language, const std::string& path);

  // "en" or "zh"; raises onLanguageChanged when the language changes.
  static void SetLanguage(const std::string& language);
  static std::string GetLanguage();
  // The game's language for a system locale: "zh" for Chinese ("zh_CN.UTF-8", "zh-Hans"),
  // "en" for anything else.
  static std::string LanguageFromLocale(std::string_view locale);

  // The term's text in the current language. A term with no text answers the term key
  // itself, so a missing translation shows up on screen, and logs one warning per term.
  static std::string Get(const std::string& term);
  // The same with named parameters: every {NAME} in the text is replaced by the value of
  // NAME; a placeholder with no value stays as it is written.
  static std::string Get(const std::string& term, const Params& params);
  // The same for a count of things: for exactly one, the term's singular form (the term
  // followed by "_one") where the language has one, so that one case never reads "1 cases".
  static std::string GetCounted(const std::string& term, int64_t count, const Params& params);

  // Raised after the language changed, so that every shown text can be localised again.
  static inline Static<Event<>> onLanguageChanged;
};

}  // namespace platform
