/*
 * Writes samples as a mono 16-bit PCM WAV file: a 44-byte header, with sizes worked out beforehand
 * from the sample count, then the samples in order.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfxgen {
namespace {

void Put32(std::ofstream& out, uint32_t v) {
  // Shifting puts the lowest byte first, as WAV requires, whatever the machine's own byte order.
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void Put16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

}  // namespace

bool WavWriter::Write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // chunk's header.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes a second
  Put16(out, 2);                                      // bytes a frame
  Put16(out, 16);                                     // bits a sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamping first keeps the result within -32767..32767, so it fits 16 bits; 0.5 becomes 16384.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
  }
  return static_cast<bool>(out);
}

}  // namespace sfxgen
