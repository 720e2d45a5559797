#pragma once
// A texture whose pixels live on our side: pictures loaded from the asset folder, and
// pictures the game paints (the reveal brush paints into one and reads it back).
// Pixel coordinates count from the bottom-left corner, y up, like UVs; changes reach
// the drawing device on Apply.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture;
class WorkerPool;

class Texture2D : public Texture {
 public:
  // Transparent black.
  Texture2D(int width, int height);
  explicit Texture2D(PixelBuffer pixels);
  // A picture of a known size whose pixels are read from its file by `read` when first
  // needed (drawn, read or painted): most of the pictures a scene loads sit on screens not
  // shown yet. `read` says what went wrong, if anything, in its argument; it may run on a
  // worker thread (ReadAhead), so it touches nothing of the game's. Pixels of another size
  // than announced are dropped, with a log line, as is a picture that cannot be read.
  using FileRead = std::function<PixelBuffer(std::string& problem)>;
  Texture2D(int width, int height, FileRead read);
  ~Texture2D() override;

  // Starts reading from their files on `workers`, the largest first, those of these pictures
  // whose pixels still wait for their files and have not been asked for yet (others are
  // left alone). A picture's first use waits for its read, or reads it itself when no
  // worker has started it.
  static void ReadAhead(std::span<Texture* const> textures, WorkerPool& workers);
  // Whether its pixels still wait for their file, and whether a read ahead was asked.
  bool waitsForItsFile() const { return m_fileRead != nullptr; }
  bool readAheadAsked() const { return m_readAhead; }
  // How many pictures waiting for their files have been made so far (the render system
  // looks for pictures to read ahead when this grows).
  static int PicturesMadeToWaitForTheirFiles();

  // Coordinates outside the picture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  // Outside the picture nothing is written.
  void SetPixel(int x, int y, Color color);
  // The colour at UV (u, v), blended between the four nearest pixels.
  Color GetPixelBilinear(float u, float v) const;
  // Every pixel, row by row from the bottom row up.
  std::vector<Color> GetPixels() const;
  // Rows from the bottom up, as GetPixels gives them; a count that does not match the
  // picture is refused with a log line.
  void SetPixels(std::span<const Color> colors);
  // The same for a block of the picture.
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);

  // Copies an area of what a render texture holds (pixels, y up) into this picture with
  // its bottom-left corner at (destX, destY); the copy reaches the device on Apply.
  void ReadPixels(RenderTexture& source, const Rect& area, int destX, int destY);

  // Sends the pixels to the drawing device (now when one is running, else when first drawn).
  void Apply();

  // The pixels as the device takes them (top row first), for fast whole-picture work.
  const PixelBuffer& pixels() const { return Pixels(); }
  PixelBuffer& pixels() { return Pixels(); }

  TextureId DeviceTexture(const std::shared_ptr<RenderDevice>& device) override;

 private:
  int Row(int y) const { return m_height - 1 - y; }
  // The pixels, read now if they have not been.
  PixelBuffer& Pixels() const;

  // A read from the file, shared with the worker that may run it.
  class FileReading;

  mutable PixelBuffer m_pixels;
  mutable std::shared_ptr<FileReading> m_fileRead;
  bool m_readAhead = false;
  bool m_uploadPending = true;
};

}  // namespace platform
