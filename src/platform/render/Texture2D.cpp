#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace platform {

Texture2D::Texture2D(int width, int height) : Texture2D(PixelBuffer(width, height)) {}

Texture2D::Texture2D(PixelBuffer pixels) : Texture(pixels.width(), pixels.height()), m_pixels(std::move(pixels)) {}

// Run once, by the first of the worker and the main thread to come; the other waits for it.
class Texture2D::FileReading {
 public:
  explicit FileReading(FileRead read) : m_read(std::move(read)) {}

  // Reads unless it has been read or is being read.
  void Run() {
    FileRead read;
    {
      std::lock_guard lock(m_mutex);
      if (!m_read) return;
      read = std::move(m_read);
      m_read = nullptr;
    }
    std::string problem;
    PixelBuffer pixels = read(problem);
    read = nullptr;  // what the read holds goes on the thread that ran it
    {
      std::lock_guard lock(m_mutex);
      m_pixels = std::move(pixels);
      m_problem = std::move(problem);
      m_done = true;
    }
    m_finished.notify_all();
  }

  // The pixels, read here when no worker has started them, else once the worker is done.
  PixelBuffer Take(std::string& problem) {
    Run();
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_done; });
    problem = std::move(m_problem);
    return std::move(m_pixels);
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_finished;
  FileRead m_read;
  PixelBuffer m_pixels;
  std::string m_problem;
  bool m_done = false;
};

namespace {
int g_picturesMadeToWait = 0;
}  // namespace

Texture2D::Texture2D(int width, int height, FileRead read)
    : Texture(width, height), m_fileRead(std::make_shared<FileReading>(std::move(read))) {
  ++g_picturesMadeToWait;
}

Texture2D::~Texture2D() = default;

int Texture2D::PicturesMadeToWaitForTheirFiles() { return g_picturesMadeToWait; }

void Texture2D::ReadAhead(std::span<Texture* const> textures, WorkerPool& workers) {
  std::vector<Texture2D*> waiting;
  for (Texture* texture : textures) {
    auto* picture = dynamic_cast<Texture2D*>(texture);
    if (!picture || !picture->m_fileRead || picture->m_readAhead) continue;
    picture->m_readAhead = true;
    waiting.push_back(picture);
  }
  // The largest first: a frame then waits for the longest read, not for it behind others.
  std::stable_sort(waiting.begin(), waiting.end(), [](const Texture2D* a, const Texture2D* b) {
    return static_cast<long>(a->m_width) * a->m_height > static_cast<long>(b->m_width) * b->m_height;
  });
  for (Texture2D* picture : waiting) workers.Post([reading = picture->m_fileRead] { reading->Run(); });
}

PixelBuffer& Texture2D::Pixels() const {
  if (m_fileRead) {
    const std::shared_ptr<FileReading> reading = std::move(m_fileRead);
    m_fileRead = nullptr;
    std::string problem;
    PixelBuffer read = reading->Take(problem);
    if (read.empty()) {
      Log::Warning("Texture2D: the picture '" + name + "' could not be read" + (problem.empty() ? "" : ": " + problem));
    } else if (read.width() == m_width && read.height() == m_height) {
      m_pixels = std::move(read);
    } else {
      Log::Warning("Texture2D: the picture '" + name + "' reads as " + std::to_string(read.width()) + " x " +
                   std::to_string(read.height()) + ", not " + std::to_string(m_width) + " x " +
                   std::to_string(m_height));
    }
  }
  return m_pixels;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (Pixels().empty()) return Color::Clear();
  x = std::clamp(x, 0, m_width - 1);
  y = std::clamp(y, 0, m_height - 1);
  return Pixels().At(x, Row(y)).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  Pixels().Set(x, Row(y), Color32::From(color));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  float fx = u * static_cast<float>(m_width) - 0.5f;
  float fy = v * static_cast<float>(m_height) - 0.5f;
  int x0 = static_cast<int>(std::floor(fx));
  int y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0);
  float ty = fy - static_cast<float>(y0);
  Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  const PixelBuffer& pixels = Pixels();
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) out.push_back(pixels.At(x, Row(y)).ToColor());
  }
  return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, m_width, m_height, colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  if (blockWidth < 0 || blockHeight < 0 ||
      colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
    Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
               std::to_string(blockWidth) + " x " + std::to_string(blockHeight));
    return;
  }
  size_t i = 0;
  for (int by = 0; by < blockHeight; ++by) {
    for (int bx = 0; bx < blockWidth; ++bx) SetPixel(x + bx, y + by, colors[i++]);
  }
}

void Texture2D::ReadPixels(RenderTexture& source, const Rect& area, int destX, int destY) {
  PixelBuffer held = source.ReadBack();
  PixelBuffer& pixels = Pixels();
  int left = static_cast<int>(std::floor(area.x));
  int bottom = static_cast<int>(std::floor(area.y));
  int w = static_cast<int>(std::lround(area.width));
  int h = static_cast<int>(std::lround(area.height));
  for (int y = 0; y < h; ++y) {
    int sourceRow = source.height() - 1 - (bottom + y);
    for (int x = 0; x < w; ++x) {
      int tx = destX + x;
      int ty = destY + y;
      if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
      pixels.Set(tx, Row(ty), held.At(left + x, sourceRow));
    }
  }
}

void Texture2D::Apply() {
  m_uploadPending = true;
  if (auto device = RenderSystem::CurrentDevice()) DeviceTexture(device);
}

TextureId Texture2D::DeviceTexture(const std::shared_ptr<RenderDevice>& device) {
  if (!device || Pixels().empty()) return {};
  TextureId held = HeldOn(device);
  if (!held) {
    held = device->CreateTexture(Pixels(), DeviceFilter());
    Hold(device, held);
  } else if (m_uploadPending) {
    device->UpdateTexture(held, 0, 0, Pixels());
  }
  m_uploadPending = false;
  return held;
}

}  // namespace platform
