// Where the desktop build keeps the player's data and finds its assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// --data-dir, then $POCKETPITCH_DATA_DIR, then (window runs only) $XDG_DATA_HOME/pocketpitch,
// then ~/.local/share/pocketpitch. Nothing for a headless run given no folder: tests,
// simulations and soak runs leave the player's own progress alone.
std::optional<std::filesystem::path> dataDirectory(const std::string& fromCommandLine,
                                                   bool headless);

// $POCKETPITCH_ASSETS, then assets/ beside the executable, then ../share/games/pocketpitch/assets
// from it (an installed game).
std::filesystem::path assetDirectory(const char* argv0);

// The file:// address of one of the game's own pages in its data folder (an existing file),
// or nothing.
std::optional<std::string> ownPageAddress(const std::filesystem::path& assetRoot,
                                          std::string_view page);

inline constexpr const char* kSettingsFileName = "settings.sqlite";

}  // namespace app
