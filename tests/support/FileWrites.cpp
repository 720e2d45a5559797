#include "support/FileWrites.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace support {

FileWrites::FileWrites(const std::string& folder) {
  m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_fd < 0 || inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    ADD_FAILURE() << "cannot watch " << folder << ": " << std::strerror(errno);
  }
}

FileWrites::~FileWrites() {
  if (m_fd >= 0) close(m_fd);
}

int FileWrites::Of(const std::string& name) {
  Drain();
  auto it = m_counts.find(name);
  return it == m_counts.end() ? 0 : it->second;
}

// The kernel queues the events as the writes happen; reading takes what is queued.
void FileWrites::Drain() {
  if (m_fd < 0) return;
  alignas(inotify_event) char buffer[16 * 1024];
  while (true) {
    const ssize_t n = read(m_fd, buffer, sizeof buffer);
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) ++m_counts[event->name];
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace support
