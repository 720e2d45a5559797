#pragma once
// How a case ended, as the end-of-game events name it.
#include <string>

enum class COMPLETION_STATUS { FAIL = 0, COMPLETE = 1 };

// "FAIL", "COMPLETE".
std::string Name(COMPLETION_STATUS status);
