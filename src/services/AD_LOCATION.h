#pragma once
// Where in the game an ad is shown, as the ad events name it.
#include <string>

enum class AD_LOCATION { END_GAMES = 0, STAGE = 1, INFINITE = 2, SHOP = 3, SKIN = 4 };

// "END_GAMES", "STAGE", "INFINITE", "SHOP", "SKIN".
std::string Name(AD_LOCATION location);
