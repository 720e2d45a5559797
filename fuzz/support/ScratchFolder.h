#pragma once
// A folder of the fuzz target's own, in memory (a tmpfs) so that the files a run writes
// never wait for a disk, emptied before each input so that nothing one input left (a file
// kept aside, a leftover) changes what the next one does.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzing {

class ScratchFolder {
 public:
  ScratchFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    m_path = (base / ("detective-fuzz-" + std::to_string(::getpid()))).string();
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }

  // Empties the folder and puts the input in it as `name` (a plain write: no flush to a disk).
  std::string Input(const std::string& name, const uint8_t* data, size_t size) {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
    std::filesystem::create_directories(m_path, error);
    const std::string path = m_path + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace fuzzing
