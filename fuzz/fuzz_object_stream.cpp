// Any bytes as an object stream: either the text it holds or an error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/ObjectStreamFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text, error;
  if (ObjectStreamFormat::Decode(bytes, text, error)) {
    std::string text2;
    if (!ObjectStreamFormat::Decode(ObjectStreamFormat::Encode(text), text2, error) || text2 != text) std::abort();
  }
  return 0;
}
