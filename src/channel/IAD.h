#pragma once
// The publisher's advertising, as the platform implements it.
#include <string>

namespace Qx {

class IAD {
 public:
  virtual ~IAD() = default;
  virtual void init() = 0;
  virtual void OpenAd(const std::string& adName) = 0;
  virtual bool IsAdReady(const std::string& adName) = 0;
  virtual void CloseAd(const std::string& adName) = 0;
  // The native block at a screen rectangle, in pixels from the bottom-left corner.
  virtual void OpenYsAd(const std::string& adName, int width, int height, int x, int y) = 0;
};

}  // namespace Qx
