#pragma once
// A picture that renderers and UI graphics draw from: a texture with its pixels on our
// side (Texture2D) or a render target that cameras draw into (RenderTexture). The drawing
// device's copy is made when first drawn and dropped with the texture; a texture outlives
// devices safely (it holds the device weakly and makes a new copy on another device).
#include <memory>
#include <string>

#include "platform/render/RenderDevice.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
// Repeat lets a UV window slide past the picture's edge and wrap around (scrolling backgrounds).
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }

  // The device's copy, made or refreshed when needed; none when the device cannot hold it.
  virtual TextureId DeviceTexture(const std::shared_ptr<RenderDevice>& device) = 0;

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

 protected:
  Texture(int width, int height) : m_width(width), m_height(height) {}
  // The copy held on this device, or none (never made, or made on another device).
  TextureId HeldOn(const std::shared_ptr<RenderDevice>& device) const;
  void Hold(const std::shared_ptr<RenderDevice>& device, TextureId id);
  void Drop();
  TextureFilter DeviceFilter() const {
    return filterMode == FilterMode::Point ? TextureFilter::Nearest : TextureFilter::Linear;
  }

  int m_width = 0;
  int m_height = 0;

 private:
  std::weak_ptr<RenderDevice> m_device;
  TextureId m_id;
};

}  // namespace platform
