#pragma once
// A running test world (manual clock at 2027-01-01 00:00 UTC, a temporary private folder,
// the preference store open in it, captured logs) and helpers to put progress files in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestWorld.h"

namespace datatest {

constexpr uint32_t kWorldUtc = 1798761600;  // the test world's "now"

// The stream bytes around a text, built byte by byte (independent of the game's writer).
inline std::string HandMadeStream(std::string_view text) {
  std::string bytes = {
      '\x00',                          // stream header record
      '\x01', 0,      0,      0,       // root object id 1
      '\xFF', '\xFF', '\xFF', '\xFF',  // header id -1
      '\x01', 0,      0,      0,       // major version 1
      0,      0,      0,      0,       // minor version 0
      '\x06',                          // string object
      '\x01', 0,      0,      0,       // object id 1
  };
  size_t length = text.size();
  do {
    unsigned char group = length & 0x7F;
    length >>= 7;
    if (length) group |= 0x80;
    bytes.push_back(static_cast<char>(group));
  } while (length);
  bytes.append(text);
  bytes.push_back('\x0B');  // end marker
  return bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names of the files of a folder, sorted.
inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class DataFixture : public ::testing::Test {
 protected:
  std::string SavePath() const { return world.dataDir() + "/product.sav"; }
  void WriteSaveText(std::string_view json) { WriteBytes(SavePath(), HandMadeStream(json)); }

  support::TestWorld world;
};

}  // namespace datatest
