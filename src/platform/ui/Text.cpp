#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

TextAlign AlignOf(TextAnchor anchor) {
  float column = AnchorColumn(anchor);
  return column == 0.0f ? TextAlign::Left : column == 0.5f ? TextAlign::Center : TextAlign::Right;
}

}  // namespace

TextRasterizer& Text::Rasterizer() { return RenderSystem::CurrentText(); }

Rect Text::Area() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect();
}

std::vector<std::string> Text::LinesFor(int size) const {
  if (horizontalOverflow == HorizontalWrapMode::Overflow) {
    std::vector<std::string> lines;
    for (auto line : TextRasterizer::Lines(text)) lines.emplace_back(line);
    return lines;
  }
  return TextLayout::WrapLines(Rasterizer(), text, size, Area().width);
}

bool Text::Fits(int size) const {
  auto lines = LinesFor(size);
  TextMetrics m = Rasterizer().Measure(TextLayout::Join(lines), size);
  Rect area = Area();
  return m.height <= area.height && m.width <= area.width;
}

int Text::SizeForRect() const {
  if (!resizeTextForBestFit) return fontSize;
  int high = TextRasterizer::ClampSize(std::max(resizeTextMinSize, resizeTextMaxSize));
  int low = TextRasterizer::ClampSize(std::min(resizeTextMinSize, resizeTextMaxSize));
  for (int size = high; size > low; --size) {
    if (Fits(size)) return size;
  }
  return low;
}

float Text::preferredWidth() const { return Rasterizer().Measure(text, fontSize).width; }

float Text::preferredHeight() const {
  return Rasterizer().Measure(TextLayout::Join(LinesFor(fontSize)), fontSize).height;
}

void Text::Prepare(float pixelsPerUnit) {
  Inputs inputs{text,
                fontSize,
                static_cast<int>(alignment),
                static_cast<int>(horizontalOverflow),
                static_cast<int>(verticalOverflow),
                resizeTextForBestFit,
                resizeTextMinSize,
                resizeTextMaxSize,
                Area().size(),
                pixelsPerUnit};
  if (inputs == m_inputs) return;  // laid out and drawn already
  m_inputs = inputs;
  if (text.empty() || !(pixelsPerUnit > 0.0f)) {
    m_picture.reset();
    m_pictureKey = {};
    return;
  }
  int size = SizeForRect();
  // Laid out at the screen size, so the lines break where the drawn glyphs need them to.
  int pixelSize = TextRasterizer::ClampSize(static_cast<int>(std::lround(size * pixelsPerUnit)));
  float scale = static_cast<float>(pixelSize) / static_cast<float>(size);
  std::vector<std::string> lines;
  if (horizontalOverflow == HorizontalWrapMode::Overflow) {
    lines = LinesFor(size);
  } else {
    lines = TextLayout::WrapLines(Rasterizer(), text, pixelSize, Area().width * scale);
  }
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    float lineHeight = Rasterizer().Measure("A", pixelSize).lineHeight / scale;
    size_t room =
        lineHeight > 0.0f ? static_cast<size_t>(std::floor(Area().height / lineHeight + 1e-3f)) : lines.size();
    if (lines.size() > room) lines.resize(std::max<size_t>(room, 1));  // one line always shows
  }
  Picture key{TextLayout::Join(lines), pixelSize, static_cast<int>(AlignOf(alignment))};
  if (key == m_pictureKey && m_picture) return;
  m_pictureKey = key;
  PixelBuffer pixels = Rasterizer().Rasterize(key.lines, pixelSize, AlignOf(alignment));
  m_picture = pixels.empty() ? nullptr : std::make_shared<Texture2D>(std::move(pixels));
  m_blockSize = m_picture ? glm::vec2(m_picture->width(), m_picture->height()) / scale : glm::vec2(0.0f);
}

void Text::OnPopulateMesh(UIMesh& mesh) {
  if (!m_picture) return;
  Rect area = Area();
  float x = area.x + (area.width - m_blockSize.x) * AnchorColumn(alignment);
  float y = area.yMax() - m_blockSize.y - (area.height - m_blockSize.y) * AnchorRow(alignment);
  Rect block(x, y, m_blockSize.x, m_blockSize.y);
  mesh.AddQuad({{block.xMin(), block.yMin(), 0}, color, {0, 0}}, {{block.xMin(), block.yMax(), 0}, color, {0, 1}},
               {{block.xMax(), block.yMax(), 0}, color, {1, 1}}, {{block.xMax(), block.yMin(), 0}, color, {1, 0}});
}

void Text::Draw(RenderContext& context, float groupAlpha) {
  Prepare(context.PixelsPerUnit(transform().localToWorldMatrix()));
  Graphic::Draw(context, groupAlpha);
}

}  // namespace platform
