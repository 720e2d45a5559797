#pragma once
// The player's answer to the data-protection consent question.
#include <string>

enum class CONSENT_TYPE { ACCEPTED = 0, DENIED = 1, UNKNOWN = 2 };

// "ACCEPTED", "DENIED", "UNKNOWN".
std::string Name(CONSENT_TYPE type);
