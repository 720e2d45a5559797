#pragma once
// A label: UTF-8 text (English or Chinese) at a size in canvas units, placed in its
// rectangle by its alignment, wrapped to the rectangle's width unless it may overflow,
// and optionally shrunk until it fits. It is rasterised at the size it shows on the
// screen, and the picture is kept until the text, its size or its scale changes.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class TextRasterizer;

class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  // set by content
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The unwrapped width and the wrapped height of the text at its font size.
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0.0f; }
  float minHeight() const override { return 0.0f; }

  // The size the text is drawn at: the font size, or what best fit chose for the rectangle.
  int SizeForRect() const;
  // The lines as drawn in the current rectangle, at `size` (units).
  std::vector<std::string> LinesFor(int size) const;

  Texture* mainTexture() const override { return m_picture.get(); }
  void OnPopulateMesh(UIMesh& mesh) override;
  void Draw(RenderContext& context, float groupAlpha) override;

 private:
  struct Picture {
    std::string lines;
    int pixelSize = 0;
    int align = 0;
    bool operator==(const Picture&) const = default;
  };

  // Everything the drawn picture depends on; while it holds, the last picture stands.
  struct Inputs {
    std::string text;
    int fontSize = 0;
    int align = 0;
    int wrap = 0;
    int truncate = 0;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    glm::vec2 area{0.0f};
    float pixelsPerUnit = 0.0f;
    bool operator==(const Inputs&) const = default;
  };

  static TextRasterizer& Rasterizer();
  Rect Area() const;
  bool Fits(int size) const;
  // Rasterises the laid-out text at `pixelsPerUnit` screen pixels per canvas unit.
  void Prepare(float pixelsPerUnit);

  Inputs m_inputs;
  Picture m_pictureKey;
  std::shared_ptr<Texture2D> m_picture;
  glm::vec2 m_blockSize{0.0f};  // the picture's size in canvas units
};

}  // namespace platform
