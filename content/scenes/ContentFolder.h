#pragma once
// Where the content's data files (config/, localization/) are: the folder named at build
// time, else the sources this program was built from, else beside an installed program's
// assets.
#include <string>

namespace content {

class ContentFolder {
 public:
  // Empty (after one log line) when none of them exists.
  static std::string Path();
};

}  // namespace content
