#pragma once
// Code points of UTF-8 text, for measuring and laying out texts in English and Chinese.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Each malformed byte (a stray continuation, a cut-off or overlong sequence, a
  // surrogate, a value past U+10FFFF) decodes as one U+FFFD.
  static std::vector<char32_t> Decode(std::string_view text);
  // Characters set on a full-width cell: CJK ideographs and punctuation, kana, hangul
  // and the full-width forms.
  static bool IsWide(char32_t codePoint);
  // The text with its Latin letters in capitals (titles); every other byte, so every
  // Chinese character, stays as it is.
  static std::string ToUpper(std::string_view text);
};

}  // namespace platform
