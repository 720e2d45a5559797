#pragma once
// Whole-file reads and crash-safe whole-file writes, for every file the player would miss
// (the save file, the preference store).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  // Replaces the file at `path` with `bytes` so that, whatever happens (a full disk, the
  // process killed, the power cut), the path holds either the old contents or the new ones,
  // never a mix: the bytes go to a fresh file beside the target, reach the disk, and only then
  // take the target's name. False and a log line on any failure; the target is then untouched.
  static bool Write(const std::string& path, std::string_view bytes);
  // The whole contents of the file, or nothing when it is missing or cannot be read; `error`
  // (when given) then receives the reason. Logs nothing: the caller knows what the file is for.
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace platform
