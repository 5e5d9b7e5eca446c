// The window's size from one run to the next: a line "WIDTHxHEIGHT" in a small file of the
// player's data folder, written when the window closes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"

namespace platform {
class Log;
}

namespace app {

inline constexpr const char* kWindowSizeFileName = "window-size.txt";

// "WIDTHxHEIGHT" in pixels, within what a window can be; nothing for anything else.
std::optional<WindowSize> windowSizeFrom(const std::string& text);

// The size kept in `file`; nothing when there is none yet, or, with one warning, when the
// file holds no size a window can have.
std::optional<WindowSize> readWindowSize(const std::filesystem::path& file, platform::Log& log);
// Keeps `size` in `file`; a failure is one warning, and the next run opens at its default.
void writeWindowSize(const std::filesystem::path& file, WindowSize size, platform::Log& log);

}  // namespace app
