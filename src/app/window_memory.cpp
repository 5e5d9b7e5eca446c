/*
 * Turns a window size into one short line and back, and keeps that line in a file. windowSizeFrom
 * does the strict parsing and knows nothing of files; readWindowSize adds the warning, and
 * writeWindowSize produces the form that the parser takes once the newline is off.
 */
#include "app/window_memory.h"

#include <charconv>
#include <fstream>

#include "app/output_files.h"
#include "platform/log.h"

namespace app {

std::optional<WindowSize> windowSizeFrom(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  WindowSize size;
  const char* end = text.data() + text.size();
  const auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + x, size.width);
  const auto [heightEnd, heightError] = std::from_chars(text.data() + x + 1, end, size.height);
  // Both numbers must use up their whole side: "1280x720" passes, while "1280x", "1280x720p" and
  // "1280 x720" do not.
  if (widthError != std::errc() || widthEnd != text.data() + x || heightError != std::errc() ||
      heightEnd != end)
    return std::nullopt;
  if (size.width < kSmallestWindow.width || size.height < kSmallestWindow.height ||
      size.width > kLargestWindowSide || size.height > kLargestWindowSide)
    return std::nullopt;
  return size;
}

std::optional<WindowSize> readWindowSize(const std::filesystem::path& file, platform::Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // A size is a dozen characters: a longer file is no size, and is not read whole.
  char text[32] = {};
  // A short file sets the stream's fail state here, which is expected: gcount() tells how much
  // arrived.
  in.read(text, sizeof text - 1);
  std::string line(text, static_cast<std::size_t>(in.gcount()));
  // Just one newline is dropped, so a line ending in "\r\n" keeps its '\r' and is refused.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (const auto size = windowSizeFrom(line)) return size;
  log.warning("The window size kept in " + platform::oneLine(file.string()) +
              " is no size a window can have; opening at the default size");
  return std::nullopt;
}

void writeWindowSize(const std::filesystem::path& file, WindowSize size, platform::Log& log) {
  std::string error;
  const std::string line = std::to_string(size.width) + "x" + std::to_string(size.height) + "\n";
  if (!writeWholeFile(file.string(), line, error))
    log.warning("Cannot keep the window's size in " + platform::oneLine(file.string()) + ": " +
                platform::oneLine(error));
}

}  // namespace app
