#pragma once
// One copy of the game per data folder: the copy that runs holds an exclusive lock on a
// file in the folder for as long as it lives, so a second copy, which would save over the
// first one's progress, finds the folder in use and stops before it touches anything. The
// system drops the lock with the process, however it ends.
#include <string>

namespace platform {

class FolderLock {
 public:
  // The file whose lock stands for the folder's.
  static constexpr const char* kFileName = "detective.lock";

  FolderLock() = default;
  ~FolderLock() { Unlock(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the folder's lock without waiting. False, with the reason in `error`, when another
  // program holds it ("in use") or the lock file cannot be opened.
  bool TryLock(const std::string& folder, std::string& error);
  void Unlock();
  bool locked() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

}  // namespace platform
