#pragma once
// A picture reader for tests of reading pictures side by side: every file reads as a
// picture of one colour, of the size its name says ("wide" 8 x 2, "tall" 2 x 8, "big"
// 16 x 16, else 4 x 2); each read is noted with the thread that ran it, and reads can be
// held until the test lets them go.
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/AssetPaths.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/ImageResources.h"
#include "support/TempDir.h"

namespace support {

class NotingImageLoader : public platform::ImageLoader {
 public:
  static constexpr platform::Color32 kColour{200, 40, 10, 255};

  struct NotedRead {
    std::string file;
    std::thread::id thread;
  };

  // Installs itself as the asset folder's reader over a folder holding these pictures.
  explicit NotingImageLoader(const std::vector<std::string>& pictures) {
    for (const std::string& name : pictures) std::ofstream(m_assets.File(name + ".png")) << "png";
    platform::AssetPaths::SetRoot(m_assets.path());
    platform::ImageResources::Install(*this);
  }
  ~NotingImageLoader() override { platform::AssetPaths::SetRoot(""); }

  bool ReadSize(const std::string& path, int& width, int& height) override {
    const std::string name = std::filesystem::path(path).stem().string();
    width = name == "wide" ? 8 : name == "tall" ? 2 : name == "big" ? 16 : 4;
    height = name == "wide" ? 2 : name == "tall" ? 8 : name == "big" ? 16 : 2;
    return true;
  }

  platform::PixelBuffer Read(const std::string& path, std::string&) override {
    int width = 0;
    int height = 0;
    ReadSize(path, width, height);
    std::unique_lock lock(m_mutex);
    m_reads.push_back({std::filesystem::path(path).stem().string(), std::this_thread::get_id()});
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_holding; });
    platform::PixelBuffer pixels(width, height);
    pixels.Fill(kColour);
    return pixels;
  }

  // Reads from now on wait in the reader until LetGo.
  void Hold() {
    std::lock_guard lock(m_mutex);
    m_holding = true;
  }
  void LetGo() {
    {
      std::lock_guard lock(m_mutex);
      m_holding = false;
    }
    m_changed.notify_all();
  }
  // Waits until this many reads have started.
  void WaitForReads(size_t count) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_reads.size() >= count; });
  }
  std::vector<NotedRead> reads() {
    std::lock_guard lock(m_mutex);
    return m_reads;
  }
  void Forget() {
    std::lock_guard lock(m_mutex);
    m_reads.clear();
  }
  std::vector<std::string> filesRead() {
    std::vector<std::string> files;
    for (const NotedRead& read : reads()) files.push_back(read.file);
    return files;
  }

 private:
  TempDir m_assets;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<NotedRead> m_reads;
  bool m_holding = false;
};

}  // namespace support
