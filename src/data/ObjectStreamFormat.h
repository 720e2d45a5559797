#pragma once
// The binary object stream the progress file is kept in: a stream header, one string
// object holding the record's text, and the end marker.
//
//   0x00, int32 root id 1, int32 header id -1, int32 major 1, int32 minor 0   (little-endian)
//   0x06, int32 object id 1, byte length in 7-bit groups (low first), UTF-8 bytes
//   0x0B
#include <string>
#include <string_view>

class ObjectStreamFormat {
 public:
  static std::string Encode(std::string_view text);
  // The text of a stream whose single object is a string; false and a reason otherwise.
  static bool Decode(std::string_view bytes, std::string& text, std::string& error);
};
