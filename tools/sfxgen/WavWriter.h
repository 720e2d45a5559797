#pragma once
// Writes samples as a 16-bit PCM mono WAV file.
#include <string>
#include <vector>

namespace sfxgen {

class WavWriter {
 public:
  static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace sfxgen
