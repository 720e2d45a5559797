#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// mkstemp replaces the six X with letters and digits.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryLetters = 6;

std::string Reason() { return std::strerror(errno); }

// The reason of the write that failed, for the caller and for the log.
thread_local std::string t_writeError;

bool Fail(const std::string& path, const std::string& step, const std::string& reason) {
  t_writeError = "cannot write " + path + " (" + step + "): " + reason;
  Log::Error("AtomicFile: " + t_writeError);
  return false;
}

bool Fail(const std::string& path, const std::string& step) { return Fail(path, step, Reason()); }

// The file a write of `path` replaces: `path` itself, or, for a symbolic link, the file the
// chain of links ends at (the links stay as they are). Empty when the chain does not end.
std::string FinalTarget(const std::string& path) {
  fs::path target = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
    const fs::path next = fs::read_symlink(target, error);
    if (error) return {};
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// write() may take fewer bytes than asked or be interrupted by a signal; keep going.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes the bytes into a new, uniquely named file beside the target and makes them durable.
// Answers the temporary file's path, or empty (with the temporary removed) on failure.
std::string WriteBeside(const std::string& path, std::string_view bytes) {
  std::string temp = path + kTemporaryMark + std::string(kTemporaryLetters, 'X');
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    Fail(path, "create a temporary file");
    return {};
  }
  temp = name.data();
  // The bytes go straight to the descriptor (no stdio buffer to flush); fsync then waits until
  // they are on the disk, so the rename below can never expose a file whose data is missing.
  const char* step = nullptr;
  int failure = 0;
  if (!WriteAll(fd, bytes)) {
    step = "write";
    failure = errno;
  } else if (::fsync(fd) != 0) {
    step = "flush to disk";
    failure = errno;
  }
  if (::close(fd) != 0 && !step) {
    step = "close";
    failure = errno;
  }
  if (step) {
    errno = failure;
    Fail(path, step);
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); the
// rename is then as safe as they allow.
bool SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(path, "open its folder");
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return synced || Fail(path, "flush its folder to disk");
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  const std::string target = FinalTarget(path);
  if (target.empty()) return Fail(path, "follow its links", "too many levels of symbolic links");
  struct stat info {};
  if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    // A folder, a device or a pipe is not a file of ours to replace.
    return Fail(path, "replace the file", "not a regular file");
  }
  const std::string temp = WriteBeside(target, bytes);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    Fail(path, "replace the file");
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(target);
}

// "<path>.<tag>-<utcSeconds>", then "-2", "-3", ... until the name is free.
std::string FreeAsideName(const std::string& path, const std::string& tag, uint32_t utcSeconds) {
  const std::string base = path + "." + tag + "-" + std::to_string(utcSeconds);
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool IsTemporaryName(std::string_view name, std::string_view of) {
  const std::string_view mark = kTemporaryMark;
  if (name.size() != of.size() + mark.size() + kTemporaryLetters) return false;
  if (name.substr(0, of.size()) != of || name.substr(of.size(), mark.size()) != mark) return false;
  for (char c : name.substr(of.size() + mark.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
  t_writeError.clear();
  const bool written = WriteFile(path, bytes);
  if (error) *error = t_writeError;
  return written;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error, size_t maxBytes) {
  auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
    if (error) *error = reason;
    return std::nullopt;
  };
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refuse(Reason());
  struct stat info {};
  std::string reason;
  if (::fstat(fd, &info) != 0) {
    reason = Reason();
  } else if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    reason = "larger than " + std::to_string(maxBytes) + " bytes";
  }
  std::string contents;
  if (reason.empty()) contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  while (reason.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = Reason();
      break;
    }
    contents.append(buffer, static_cast<size_t>(n));
    // The file may have grown since it was measured.
    if (contents.size() > maxBytes) reason = "larger than " + std::to_string(maxBytes) + " bytes";
  }
  ::close(fd);
  if (!reason.empty()) return refuse(reason);
  return contents;
}

std::string AtomicFile::MoveAside(const std::string& path, const std::string& tag, uint32_t utcSeconds,
                                  std::string* error) {
  const std::string aside = FreeAsideName(path, tag, utcSeconds);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    if (error) *error = "cannot move " + path + " to " + aside + ": " + ec.message();
    return {};
  }
  return aside;
}

std::string AtomicFile::CopyAside(const std::string& path, const std::string& tag, uint32_t utcSeconds,
                                  std::string* error) {
  std::string reason;
  std::optional<std::string> bytes = Read(path, &reason);
  if (!bytes) {
    if (error) *error = "cannot read " + path + ": " + reason;
    return {};
  }
  const std::string aside = FreeAsideName(path, tag, utcSeconds);
  return Write(aside, *bytes, error) ? aside : std::string();
}

int AtomicFile::RemoveLeftovers(const std::string& path) {
  const fs::path file(path);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string name = file.filename().string();
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporaryName(it->path().filename().string(), name) && it->is_regular_file(ec)) {
      leftovers.push_back(it->path());
    }
  }
  int removed = 0;
  for (const fs::path& leftover : leftovers) {
    if (fs::remove(leftover, ec)) ++removed;
  }
  return removed;
}

}  // namespace platform
