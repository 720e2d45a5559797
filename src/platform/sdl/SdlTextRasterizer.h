#pragma once
// Text on SDL2_ttf with one font file (the game ships a font covering Latin and Chinese).
// The file is read into memory once and opened once; each measure or picture sets the size
// it asks for. One open face means the font's tables and the hinter's view of the whole
// character map are built once, not once per pixel size (the best-fit texts try many sizes
// at start), and loading a glyph reads memory, not the file. A font that cannot be opened
// gives zero metrics and empty pictures, with one log line.
#include <optional>
#include <string>

#include "platform/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class SdlTextRasterizer : public TextRasterizer {
 public:
  explicit SdlTextRasterizer(std::string fontPath);
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  TextMetrics Measure(std::string_view utf8, int pixelSize) override;
  PixelBuffer Rasterize(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left) override;

  // Whether the font file opens (at any size).
  bool Ready() { return FontAt(16) != nullptr; }

 private:
  TTF_Font* FontAt(int pixelSize);
  TTF_Font* Open(int size);
  int LineWidth(TTF_Font* font, const std::string& line) const;
  PixelBuffer RenderLine(TTF_Font* font, const std::string& line) const;

  std::string m_fontPath;
  std::optional<std::string> m_fontBytes;  // read at the open; outlives the font
  std::string m_readError;
  bool m_ttfReady = false;
  bool m_openFailed = false;  // kept, so a missing font is not retried every frame
  TTF_Font* m_font = nullptr;
  int m_size = 0;  // the pixel size the font is set to
};

}  // namespace platform
