#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  m_path = made ? made : pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace support
