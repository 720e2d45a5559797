#include "platform/io/WavInfo.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The game's clips are short; anything far beyond this is not one of ours.
constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024;

uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
bool Tag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::optional<WavInfo> WavInfo::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
  WavInfo info;
  uint32_t byteRate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint64_t size = U32(bytes, at + 4);
    size_t body = at + 8;
    uint64_t present = std::min<uint64_t>(size, bytes.size() - body);
    if (Tag(bytes, at, "fmt ")) {
      if (present < 16) return std::nullopt;
      info.channels = U16(bytes, body + 2);
      info.sampleRate = static_cast<int>(U32(bytes, body + 4));
      byteRate = U32(bytes, body + 8);
      info.bitsPerSample = U16(bytes, body + 14);
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      if (!haveFormat || byteRate == 0 || info.channels == 0 || info.sampleRate <= 0) return std::nullopt;
      // A file cut short plays what it holds.
      info.dataBytes = static_cast<uint32_t>(present);
      info.lengthSeconds = static_cast<double>(info.dataBytes) / byteRate;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

std::optional<WavInfo> WavInfo::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    Log::Warning("WavInfo: cannot open " + path);
    return std::nullopt;
  }
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<uint64_t>(size) > kMaxFileBytes) {
    Log::Warning("WavInfo: " + path + " is not a clip of ours (size)");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (!in) {
    Log::Warning("WavInfo: cannot read " + path);
    return std::nullopt;
  }
  auto info = Parse(bytes);
  if (!info) Log::Warning("WavInfo: " + path + " is not a WAV sound");
  return info;
}

}  // namespace platform
