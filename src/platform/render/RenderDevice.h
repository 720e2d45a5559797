#pragma once
// The drawing device under the renderers, cameras and canvases: textures (from pixels or
// as render targets), textured and tinted triangles with a blend mode, filled rectangles,
// a clip rectangle, pixels read back from a render target, and presenting a frame.
//
// Coordinates are pixels of the current target, origin top-left, y down. Colours are
// straight alpha. Each texture handle stays valid until DestroyTexture or the device
// goes away; a handle the device does not know is refused with a log line.
//
// Setting a render target (the screen included) clears the clip rectangle.
#include <cstdint>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/DeviceId.h"
#include "platform/core/PixelRect.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Vertex.h"

namespace platform {

struct TextureTag;
using TextureId = DeviceId<TextureTag>;

// How a drawn colour meets the target: Blend lays it over by its alpha, Add adds it
// (weighted by its alpha), None replaces the target's pixels, alpha included.
enum class BlendMode { Blend, Add, None };

// How a texture is sampled when drawn at another size.
enum class TextureFilter { Linear, Nearest };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // A texture holding these pixels; none (and a log line) for an empty picture.
  virtual TextureId CreateTexture(const PixelBuffer& pixels, TextureFilter filter = TextureFilter::Linear) = 0;
  // A texture that can be drawn into, transparent black at first.
  virtual TextureId CreateRenderTarget(int width, int height, TextureFilter filter = TextureFilter::Linear) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // Writes `patch` into the texture with its top-left corner at (x, y), clipped to the
  // texture. False when the texture is unknown or nothing of the patch lands on it.
  virtual bool UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) = 0;
  // The size of a texture, or 0 x 0 for one the device does not know.
  virtual glm::ivec2 TextureSize(TextureId texture) const = 0;
  // The pixels of a render target, or of the screen for no texture (read the screen
  // before Present: after it, what it holds is up to the device). Empty, with a log
  // line, for a texture that is not a render target.
  virtual PixelBuffer ReadPixels(TextureId target) = 0;

  // Where the next draws land: a render target, or the screen for no texture.
  // A texture that is not a render target leaves the screen as the target (log line).
  virtual void SetRenderTarget(TextureId target) = 0;
  virtual TextureId RenderTarget() const = 0;
  // Limits the next draws on the current target to this rectangle; none lifts it.
  virtual void SetClipRect(std::optional<PixelRect> clip) = 0;
  virtual std::optional<PixelRect> ClipRect() const = 0;

  // Fills the whole current target, whatever the clip rectangle.
  virtual void Clear(Color color) = 0;
  // Triangles from `vertices`, three indices each (three vertices each when there are
  // no indices), sampling `texture` (untextured for no texture) and tinted by the
  // vertex colours. Geometry with a stray index or a count that is not a multiple of
  // three is refused with a log line.
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                             BlendMode blend) = 0;
  virtual void FillRect(const PixelRect& rect, Color color, BlendMode blend) = 0;
  // Ends the frame on the screen.
  virtual void Present() = 0;
  // Size of the screen in pixels; either side may be 0 (a minimised window).
  virtual glm::ivec2 OutputSize() const = 0;

 protected:
  // The check both backends make before drawing geometry.
  static bool ValidGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
};

}  // namespace platform
