// Any bytes as the save file: decoding answers a record or an error, never a crash, and a
// record it accepts encodes and decodes again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/SaveFile.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SavedDatas record;
  std::string error;
  if (SaveFile::Decode(bytes, record, error)) {
    std::string again = SaveFile::Encode(record);
    SavedDatas second;
    if (!SaveFile::Decode(again, second, error) || SaveFile::Encode(second) != again) std::abort();
  }
  return 0;
}
