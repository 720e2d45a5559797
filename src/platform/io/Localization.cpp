#include "platform/io/Localization.h"

#include <cctype>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {
namespace {

using Table = std::map<std::string, std::string>;

struct LocalizationState {
  std::map<std::string, Table> tables;  // language -> term -> text
  std::string language = "en";
  std::set<std::pair<std::string, std::string>> warned;  // (language, term) already reported
};

// Engine teardown puts the tables and the language back, like every class-wide state.
Static<LocalizationState>& State() {
  static Static<LocalizationState> state;
  return state;
}

// Loads an object of term -> text; `source` names it in the log lines.
bool Load(const std::string& language, const Json& table, const std::string& source) {
  if (!table.is_object()) {
    Log::Error("Localization: " + source + " is not a JSON object of term -> text; no " + language + " table loaded");
    return false;
  }
  Table terms;
  std::string skipped;
  for (const auto& [term, text] : table.items()) {
    if (text.is_string())
      terms[term] = text.get<std::string>();
    else
      skipped += (skipped.empty() ? "" : ", ") + term;
  }
  if (!skipped.empty())
    Log::Warning("Localization: skipped terms of " + source + " whose text is not text: " + skipped);
  State()->tables[language] = std::move(terms);
  return true;
}

// Writes the text with every {NAME} that has a value replaced by it, in one pass (a value
// that itself holds braces is not expanded again).
std::string Substitute(const std::string& text, const Localization::Params& params) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i);
    if (open == std::string::npos) break;
    out.append(text, i, open - i);
    const size_t end = text.find_first_of("{}", open + 1);
    if (end != std::string::npos && text[end] == '}') {
      auto value = params.find(text.substr(open + 1, end - open - 1));
      if (value != params.end()) {
        out += value->second;
        i = end + 1;
        continue;
      }
    }
    out += '{';
    i = open + 1;
  }
  out.append(text, i, std::string::npos);
  return out;
}

}  // namespace

bool Localization::LoadTable(const std::string& language, const Json& table) {
  return Load(language, table, "the " + language + " table");
}

bool Localization::LoadTableFile(const std::string& language, const std::string& path) {
  std::string error;
  const std::optional<std::string> text = AtomicFile::Read(path, &error);
  if (!text) {
    Log::Error("Localization: cannot read " + path + " (" + error + "); no " + language + " table loaded");
    return false;
  }
  const std::optional<Json> table = JsonFieldReader::Parse(*text, error);
  if (!table) {
    Log::Error("Localization: " + path + " is " + error + "; no " + language + " table loaded");
    return false;
  }
  return Load(language, *table, path);
}

void Localization::SetLanguage(const std::string& language) {
  if (language.empty()) {
    Log::Warning("Localization: an empty language is ignored");
    return;
  }
  if (State()->language == language) return;
  State()->language = language;
  onLanguageChanged->Invoke();
}

std::string Localization::GetLanguage() { return State()->language; }

std::string Localization::LanguageFromLocale(std::string_view locale) {
  // The language part of a locale ends at the territory, the script, the encoding or the modifier.
  const bool chinese = locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'z' &&
                       std::tolower(static_cast<unsigned char>(locale[1])) == 'h' &&
                       (locale.size() == 2 || std::string_view("_-.@").find(locale[2]) != std::string_view::npos);
  return chinese ? "zh" : "en";
}

std::string Localization::Get(const std::string& term) {
  LocalizationState& s = State();
  auto table = s.tables.find(s.language);
  if (table != s.tables.end()) {
    auto text = table->second.find(term);
    if (text != table->second.end()) return text->second;
  }
  if (s.warned.emplace(s.language, term).second) {
    Log::Warning("Localization: no " + s.language + " text for the term \"" + term + "\"");
  }
  return term;
}

std::string Localization::Get(const std::string& term, const Params& params) { return Substitute(Get(term), params); }

std::string Localization::GetCounted(const std::string& term, int64_t count, const Params& params) {
  if (count == 1) {
    LocalizationState& s = State();
    auto table = s.tables.find(s.language);
    if (table != s.tables.end()) {
      auto singular = table->second.find(term + "_one");
      if (singular != table->second.end()) return Substitute(singular->second, params);
    }
  }
  return Get(term, params);
}

}  // namespace platform
