#pragma once
// The size of a PNG picture read from the start of its file (the signature and the image
// header chunk), without decoding anything.
#include <string>

namespace platform {

class PngHeader {
 public:
  // Pictures larger than this on a side are not pictures of this game.
  static constexpr int kMostSide = 16384;

  // False when the file cannot be read or does not start as a PNG picture does.
  static bool ReadSize(const std::string& path, int& width, int& height);
};

}  // namespace platform
