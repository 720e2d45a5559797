#pragma once
// Advertising through the host activity's SDK methods.
#include "channel/IAD.h"

namespace Qx {

class ADAndroid : public IAD {
 public:
  void init() override {}  // the host activity starts its SDK itself
  void OpenAd(const std::string& adName) override;
  bool IsAdReady(const std::string& adName) override;
  void CloseAd(const std::string& adName) override;
  void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override;
};

}  // namespace Qx
