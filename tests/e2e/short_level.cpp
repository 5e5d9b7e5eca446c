/*
 * Clones the asset tree into an emptied folder and overwrites the first level's time in the copy's
 * shell/shell.json, so the source assets keep their own value.
 */
#include "e2e/short_level.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace e2e {

std::filesystem::path assetsWithAShortLevelOne(const std::filesystem::path& folder, int seconds) {
  namespace fs = std::filesystem;
  fs::remove_all(folder);
  fs::copy(PP_ASSET_DIR, folder, fs::copy_options::recursive);
  const fs::path file = folder / "shell" / "shell.json";
  nlohmann::json shell = nlohmann::json::parse(std::ifstream(file));
  shell["levels"][0]["time"] = seconds;
  std::ofstream(file) << shell.dump(2);
  return folder;
}

}  // namespace e2e
