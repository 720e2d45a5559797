#include "platform/core/Utf8.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts and the bits it carries; 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
  if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
  if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
  return 0;
}

bool Acceptable(char32_t cp, int length) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length]) return false;  // overlong
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return cp <= 0x10FFFF;
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    int length = SequenceLength(static_cast<unsigned char>(text[i]), cp);
    bool whole = length > 0 && i + length <= text.size();
    for (int k = 1; whole && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(next)) whole = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (whole && Acceptable(cp, length)) {
      out.push_back(cp);
      i += length;
    } else {
      out.push_back(kReplacement);
      i += 1;
    }
  }
  return out;
}

bool Utf8::IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||  // hangul jamo
         (cp >= 0x2E80 && cp <= 0x303E) ||  // radicals, CJK symbols and punctuation
         (cp >= 0x3041 && cp <= 0x33FF) ||  // kana, bopomofo, compatibility
         (cp >= 0x3400 && cp <= 0x4DBF) ||  // ideographs, extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||  // ideographs
         (cp >= 0xA960 && cp <= 0xA97F) ||  // hangul jamo extended
         (cp >= 0xAC00 && cp <= 0xD7A3) ||  // hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||  // compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||  // full-width signs
         (cp >= 0x20000 && cp <= 0x3FFFD);  // ideographs, planes 2 and 3
}

std::string Utf8::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace platform
