#pragma once
// The length of a WAV sound, read from its header alone, so the silent audio device
// can play a clip for exactly as long as the real one would. The bytes come from files
// of the asset folder and are checked as outside data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;  // the sound data actually present
  double lengthSeconds = 0.0;

  // None for bytes that are not a RIFF/WAVE file with a format and a data chunk.
  static std::optional<WavInfo> Parse(std::span<const uint8_t> bytes);
  // None, with a log line, for a missing, oversized or malformed file.
  static std::optional<WavInfo> ReadFile(const std::string& path);
};

}  // namespace platform
