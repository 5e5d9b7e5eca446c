// The game's data with level 1 cut short, for runs that need a whole match or its ending
// soon.
#pragma once

#include <filesystem>

namespace e2e {

// Copies the game's data into `folder` with level 1 lasting `seconds`; hand the folder to
// the game as POCKETPITCH_ASSETS.
std::filesystem::path assetsWithAShortLevelOne(const std::filesystem::path& folder, int seconds);

}  // namespace e2e
