#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/sdl/SdlPixels.h"

namespace platform {
namespace {

// The shipped font covering Latin and Chinese is about 5 MB; a file far larger is not a font.
constexpr size_t kMostFontBytes = 64 * 1024 * 1024;

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fontPath) : m_fontPath(std::move(fontPath)) {
  m_ttfReady = TTF_Init() == 0;  // counted by SDL2_ttf, so several rasterisers may live
  if (!m_ttfReady) Log::Error(std::string("SdlTextRasterizer: no font engine: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
  if (m_font) TTF_CloseFont(m_font);
  if (m_ttfReady) TTF_Quit();
}

TTF_Font* SdlTextRasterizer::FontAt(int pixelSize) {
  if (!m_ttfReady || m_openFailed) return nullptr;
  const int size = ClampSize(pixelSize);
  if (!m_font) {
    m_font = Open(size);
    if (!m_font) {
      const std::string reason = m_fontBytes ? std::string(TTF_GetError()) : m_readError;
      Log::Error("SdlTextRasterizer: cannot open the font " + m_fontPath + ": " + reason);
      m_openFailed = true;
      return nullptr;
    }
    TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
    m_size = size;
  }
  // At 72 dots per inch a point is a pixel: the size is the font's em in pixels.
  if (size != m_size && TTF_SetFontSize(m_font, size) == 0) m_size = size;
  return size == m_size ? m_font : nullptr;
}

TTF_Font* SdlTextRasterizer::Open(int size) {
  m_fontBytes = AtomicFile::Read(m_fontPath, &m_readError, kMostFontBytes);
  if (!m_fontBytes) return nullptr;
  SDL_RWops* bytes = SDL_RWFromConstMem(m_fontBytes->data(), static_cast<int>(m_fontBytes->size()));
  // The font closes the memory stream (not the bytes) when it is closed.
  return bytes ? TTF_OpenFontIndexRW(bytes, 1, size, 0) : nullptr;
}

int SdlTextRasterizer::LineWidth(TTF_Font* font, const std::string& line) const {
  if (line.empty()) return 0;
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextMetrics SdlTextRasterizer::Measure(std::string_view utf8, int pixelSize) {
  TextMetrics metrics;
  TTF_Font* font = FontAt(pixelSize);
  if (!font) return metrics;
  metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  for (std::string_view line : Lines(utf8)) {
    metrics.width = std::max(metrics.width, static_cast<float>(LineWidth(font, std::string(line))));
    ++metrics.lines;
  }
  metrics.height = metrics.lines * metrics.lineHeight;
  return metrics;
}

PixelBuffer SdlTextRasterizer::RenderLine(TTF_Font* font, const std::string& line) const {
  if (line.empty()) return {};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return {};
  PixelBuffer pixels = SdlPixels::FromSurface(glyphs);
  SDL_FreeSurface(glyphs);
  return pixels;
}

PixelBuffer SdlTextRasterizer::Rasterize(std::string_view utf8, int pixelSize, TextAlign align) {
  TextMetrics metrics = Measure(utf8, pixelSize);
  int width = static_cast<int>(std::ceil(metrics.width));
  int height = static_cast<int>(std::ceil(metrics.height));
  if (width <= 0 || height <= 0) return {};
  TTF_Font* font = FontAt(pixelSize);
  PixelBuffer block(width, height);
  int lineSkip = static_cast<int>(metrics.lineHeight);
  int top = 0;
  for (std::string_view line : Lines(utf8)) {
    PixelBuffer picture = RenderLine(font, std::string(line));
    if (!picture.empty()) block.CopyFrom(picture, LineOffset(align, width, picture.width()), top);
    top += lineSkip;
  }
  return block;
}

}  // namespace platform
