#include "platform/render/TextLayout.h"

#include "platform/core/Utf8.h"
#include "platform/render/TextRasterizer.h"

namespace platform {
namespace {

// The pieces a line may break between: a word with the spaces before it, or one wide
// character (with the spaces before it).
std::vector<std::string_view> Pieces(std::string_view paragraph) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  bool inWord = false;
  while (i < paragraph.size()) {
    size_t next = i + 1;
    while (next < paragraph.size() && (static_cast<unsigned char>(paragraph[next]) & 0xC0) == 0x80) ++next;
    std::string_view ch = paragraph.substr(i, next - i);
    auto decoded = Utf8::Decode(ch);
    bool wide = !decoded.empty() && Utf8::IsWide(decoded[0]);
    bool space = ch == " ";
    if (wide) {
      pieces.push_back(paragraph.substr(start, next - start));
      start = next;
      inWord = false;
    } else if (space && inWord) {
      pieces.push_back(paragraph.substr(start, i - start));
      start = i;
      inWord = false;
    } else if (!space) {
      inWord = true;
    }
    i = next;
  }
  if (start < paragraph.size()) pieces.push_back(paragraph.substr(start));
  return pieces;
}

std::string_view TrimLeadingSpaces(std::string_view s) {
  size_t n = s.find_first_not_of(' ');
  return n == std::string_view::npos ? std::string_view() : s.substr(n);
}

float Width(TextRasterizer& r, std::string_view s, int size) { return r.Measure(s, size).width; }

// Cuts an over-long word into lines character by character; the tail stays in `line`.
void CutWord(TextRasterizer& r, std::string_view word, int size, float maxWidth, std::vector<std::string>& lines,
             std::string& line) {
  size_t i = 0;
  while (i < word.size()) {
    size_t next = i + 1;
    while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
    std::string_view ch = word.substr(i, next - i);
    if (!line.empty() && Width(r, line + std::string(ch), size) > maxWidth) {
      lines.push_back(line);
      line.clear();
    }
    line += ch;
    i = next;
  }
}

}  // namespace

std::vector<std::string> TextLayout::WrapLines(TextRasterizer& rasterizer, std::string_view text, int pixelSize,
                                               float maxWidth) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : TextRasterizer::Lines(text)) {
    std::string line;
    for (std::string_view piece : Pieces(paragraph)) {
      std::string candidate = line + std::string(piece);
      if (Width(rasterizer, candidate, pixelSize) <= maxWidth) {
        line = std::move(candidate);
        continue;
      }
      std::string_view word = piece;
      if (!line.empty()) {
        // A line that wraps does not start with the spaces that ended the one before.
        lines.push_back(std::move(line));
        line.clear();
        word = TrimLeadingSpaces(piece);
      }
      if (Width(rasterizer, word, pixelSize) <= maxWidth) {
        line = std::string(word);
      } else {
        CutWord(rasterizer, word, pixelSize, maxWidth, lines, line);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string TextLayout::Join(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace platform
