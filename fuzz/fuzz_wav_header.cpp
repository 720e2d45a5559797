// Any bytes as a sound file's header: a length and format, or a refusal, never a crash.
#include <cstdint>
#include <span>

#include "platform/io/WavInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)platform::WavInfo::Parse(std::span<const uint8_t>(data, size));
  return 0;
}
