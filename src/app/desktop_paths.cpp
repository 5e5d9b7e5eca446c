#include "app/desktop_paths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// A path as a file:// address: every byte but letters, digits, "/", ".", "-", "_" and "~"
// written as %XX, so that spaces and the like in the folder's name reach the browser intact.
std::string fileAddress(const fs::path& path) {
  std::string address = "file://";
  for (const char c : path.string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      address += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      address += escaped;
    }
  }
  return address;
}
}  // namespace

std::optional<fs::path> dataDirectory(const std::string& fromCommandLine, bool headless) {
  if (!fromCommandLine.empty()) return fs::path(fromCommandLine);
  if (const char* dir = environment("POCKETPITCH_DATA_DIR")) return fs::path(dir);
  if (headless) return std::nullopt;
  // The XDG rules ignore a relative XDG_DATA_HOME: it would land under the working folder.
  if (const char* xdg = environment("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "pocketpitch";

  if (const char* home = environment("HOME"))
    return fs::path(home) / ".local" / "share" / "pocketpitch";
  return fs::path("pocketpitch-data");
}

fs::path assetDirectory(const char* argv0) {
  if (const char* dir = environment("POCKETPITCH_ASSETS")) return fs::path(dir);
  std::error_code error;
  const fs::path exe = fs::canonical("/proc/self/exe", error);
  const fs::path folder = (error ? fs::path(argv0 ? argv0 : "") : exe).parent_path();
  // Beside the binary (the build tree, a copied game), else where an install puts them.
  const fs::path installed = folder.parent_path() / "share" / "games" / "pocketpitch" / "assets";

  for (const fs::path& candidate : {folder / "assets", installed}) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return folder / "assets";
}

std::optional<std::string> ownPageAddress(const fs::path& assetRoot, std::string_view page) {
  std::error_code error;
  const fs::path file = fs::canonical(assetRoot / fs::path(page), error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  return fileAddress(file);
}

}  // namespace app
