#pragma once
// Counts how often files of one folder are written, as the file system sees it: a file
// written in place counts when it is closed, a file replaced whole (written beside it, then
// renamed over it) counts when the new one takes its name. Only what happens after the
// watch starts is counted; the counts are read when asked, so a test checks them after the
// action it watches.
#include <map>
#include <string>

namespace support {

class FileWrites {
 public:
  explicit FileWrites(const std::string& folder);
  ~FileWrites();
  FileWrites(const FileWrites&) = delete;
  FileWrites& operator=(const FileWrites&) = delete;

  // The writes of the file named `name` (in the folder) seen so far.
  int Of(const std::string& name);

 private:
  void Drain();

  int m_fd = -1;
  std::map<std::string, int> m_counts;
};

}  // namespace support
