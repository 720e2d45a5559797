#include "platform/render/ImageLoader.h"

namespace platform {

bool ImageLoader::ReadSize(const std::string&, int&, int&) { return false; }

}  // namespace platform
