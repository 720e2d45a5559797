#pragma once
// Support for looking at and moving the player's progress by hand: show the record,
// export it, import a copy. Import only takes a readable progress file and keeps the
// replaced one beside it.
#include <cstdint>
#include <string>

class SaveFileTool {
 public:
  struct Result {
    bool ok = false;
    std::string output;  // what to print: the text asked for, or the error
  };

  // File name of the preference store in a data folder.
  static constexpr const char* kPreferencesFile = "prefs.json";

  // The record's JSON text (indented), then the stored settings keys. Reads only: nothing
  // in the folder changes, so it may look at the folder of a running game.
  static Result show(const std::string& dataDir);
  // Copies the progress file (checked readable) to `file`.
  static Result exportTo(const std::string& dataDir, const std::string& file);
  // Replaces the progress file with `file` after checking it is a readable progress file;
  // the current one is kept as "product.sav.bak-<utcSeconds>". Refused while a game runs
  // on the folder (it holds the folder's lock).
  static Result importFrom(const std::string& dataDir, const std::string& file, uint32_t utcSeconds);
  static Result importFrom(const std::string& dataDir, const std::string& file);
};
