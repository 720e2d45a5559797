#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::string Reason() { return std::strerror(errno); }

bool Fail(const std::string& path, const std::string& step) {
  Log::Error("AtomicFile: cannot write " + path + " (" + step + "): " + Reason());
  return false;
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
  std::string temp = path + ".tmp-XXXXXX";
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

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
  const std::string temp = WriteBeside(path, bytes);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Fail(path, "replace the file");
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(path);
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::string contents;
  bool ok = fd >= 0;
  char buffer[64 * 1024];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    contents.append(buffer, static_cast<size_t>(n));
  }
  const int savedErrno = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) {
    if (error) *error = std::strerror(savedErrno);
    return std::nullopt;
  }
  return contents;
}

}  // namespace platform
