#include "platform/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

bool FolderLock::TryLock(const std::string& folder, std::string& error) {
  Unlock();
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // Opening an existing lock file changes nothing in it; it is never written.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  int taken = 0;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    const int reason = errno;
    ::close(fd);
    error = reason == EWOULDBLOCK ? "the data folder " + folder + " is in use by another copy of the game"
                                  : "cannot lock " + path + ": " + std::strerror(reason);
    return false;
  }
  m_fd = fd;
  return true;
}

void FolderLock::Unlock() {
  if (m_fd < 0) return;
  ::close(m_fd);  // closing the only descriptor drops the lock
  m_fd = -1;
}

}  // namespace platform
