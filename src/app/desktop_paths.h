// Where the desktop build keeps the player's data and finds its assets.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// --data-dir, then $POCKETPITCH_DATA_DIR, then $XDG_DATA_HOME/pocketpitch, then
// ~/.local/share/pocketpitch.
std::filesystem::path dataDirectory(const std::string& fromCommandLine);

// $POCKETPITCH_ASSETS, then assets/ beside the executable, then the source tree's.
std::filesystem::path assetDirectory(const char* argv0);

inline constexpr const char* kSettingsFileName = "settings.sqlite";

}  // namespace app
