#include "app/desktop_paths.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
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

}  // namespace app
