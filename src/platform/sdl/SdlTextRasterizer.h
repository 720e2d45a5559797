#pragma once
// Text on SDL2_ttf with one font file (the game ships a font covering Latin and Chinese),
// opened once per pixel size and kept. A font that cannot be opened gives zero metrics
// and empty pictures, with one log line.
#include <map>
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
  int LineWidth(TTF_Font* font, const std::string& line) const;
  PixelBuffer RenderLine(TTF_Font* font, const std::string& line) const;

  std::string m_fontPath;
  bool m_ttfReady = false;
  bool m_reportedFailure = false;
  std::map<int, TTF_Font*> m_fonts;
};

}  // namespace platform
