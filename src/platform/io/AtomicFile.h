#pragma once
// Whole-file reads and crash-safe whole-file writes, for every file the player would miss
// (the save file, the preference store), and the copies of such files kept aside.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  // Far above any file of the game (a save record is a few kilobytes): a larger file is not
  // one of ours, and reading it whole would only cost the memory.
  static constexpr size_t kMaxReadBytes = 1024 * 1024;

  // Replaces the file at `path` with `bytes` so that, whatever happens (a full disk, the
  // process killed, the power cut), the path holds either the old contents or the new ones,
  // never a mix: the bytes go to a fresh file beside the target, reach the disk, and only then
  // take the target's name. A symbolic link stays a link: the file it leads to is replaced.
  // Only a regular file (or no file yet) is replaced. False and a log line on any failure
  // (`error`, when given, then receives the reason); the target is then untouched.
  static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  // The whole contents of the regular file at `path`, or nothing when it is missing, cannot
  // be read, is not a regular file (a folder, a device, a pipe) or holds more than `maxBytes`;
  // `error` (when given) then receives the reason. Never waits on a pipe. Logs nothing: the
  // caller knows what the file is for.
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr,
                                         size_t maxBytes = kMaxReadBytes);

  // Renames the file to "<path>.<tag>-<utcSeconds>" (with "-2", "-3", ... when taken), so
  // that every file kept aside keeps its own name; answers the new path, or empty (and the
  // reason in `error`) when the rename failed.
  static std::string MoveAside(const std::string& path, const std::string& tag, uint32_t utcSeconds,
                               std::string* error = nullptr);
  // Copies the file beside itself under that kind of name, atomically; empty on failure.
  static std::string CopyAside(const std::string& path, const std::string& tag, uint32_t utcSeconds,
                               std::string* error = nullptr);

  // Removes the temporary files that writes of `path` left behind when the process died
  // before the rename ("<name>.tmp-" and six letters or digits, beside the file). Only for
  // a program that knows no other write of the file is under way. Answers how many went.
  static int RemoveLeftovers(const std::string& path);
};

}  // namespace platform
