#include "platform/render/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// The eight signature bytes, then the first chunk: its length (13), "IHDR", width, height.
constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderBytes = 24;

uint32_t BigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

bool PngHeader::ReadSize(const std::string& path, int& width, int& height) {
  std::array<unsigned char, kHeaderBytes> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0) return false;
  if (BigEndian(&header[8]) != 13 || std::memcmp(&header[12], "IHDR", 4) != 0) return false;
  const uint32_t w = BigEndian(&header[16]);
  const uint32_t h = BigEndian(&header[20]);
  if (w == 0 || h == 0 || w > kMostSide || h > kMostSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace platform
