#pragma once
// Where the start of the ads service stands, as the ads-initialization events name it.
#include <string>

namespace Brannock::Services::ExternalServices::Analytics {

enum class INIT_STATE { START = 0, FAILED = 1, DONE = 2, RETRY = 3 };

// "START", "FAILED", "DONE", "RETRY".
std::string Name(INIT_STATE state);

}  // namespace Brannock::Services::ExternalServices::Analytics
