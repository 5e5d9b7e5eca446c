/*
 * Turns relative paths into files under one root folder, and names into built objects or cached
 * data. Text reads pass the path check before the file is touched. Lookups that fail are logged
 * and come back empty. The root has to be set first: while it is empty, each path is refused.
 */
#include "platform/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace fs = std::filesystem;

// The root is stored with its links resolved because resolve() compares it with paths resolved the
// same way. If that fails, the path is kept as given.
void Resources::setAssetRoot(fs::path root) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(root, error);
  root_ = error ? std::move(root) : std::move(canonical);
}

std::optional<fs::path> Resources::resolve(std::string_view relativePath) const {
  const fs::path relative(relativePath);
  bool climbs = false;
  // Any ".." is refused, even in "a/../b", which would stay inside.
  for (const fs::path& part : relative)
    climbs = climbs || part == "..";
  const bool malformed = relativePath.empty() || relative.is_absolute() ||
                         relative.has_root_name() || climbs ||
                         relativePath.find('\0') != std::string_view::npos;
  if (!malformed && !root_.empty()) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(root_ / relative, error);
    // Compares whole path parts, not characters: with the root /data/assets, a link leading to
    // /data/assets-old/x differs at the second part and is refused.
    const auto [rootEnd, unused] =
        std::mismatch(root_.begin(), root_.end(), resolved.begin(), resolved.end());
    if (!error && rootEnd == root_.end()) return resolved;
  }
  engine_.log().error("Asset path \"" + std::string(relativePath) +
                      "\" is outside the assets folder; refused");
  return std::nullopt;
}

std::optional<std::string> Resources::readText(std::string_view relativePath) const {
  const std::optional<fs::path> file = resolve(relativePath);
  if (!file) return std::nullopt;
  std::error_code error;
  if (!fs::exists(*file, error)) {
    engine_.log().error("Asset \"" + std::string(relativePath) + "\" is missing: no file at " +
                        file->string());
    return std::nullopt;
  }
  // A pipe or a device would hang the read or never end it.
  if (!fs::is_regular_file(*file, error)) {
    engine_.log().error("Asset \"" + std::string(relativePath) + "\" at " + file->string() +
                        " is not a regular file; refused");
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    engine_.log().error("Asset \"" + std::string(relativePath) + "\" cannot be read from " +
                        file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty string, which callers can tell from the nullopt of a failure.
  text << in.rdbuf();
  return std::move(text).str();
}

void Resources::addTemplate(std::string path, TemplateBuilder builder) {
  templates_.insert_or_assign(std::move(path), std::move(builder));
}

bool Resources::hasTemplate(std::string_view path) const {
  return templates_.contains(path);
}

SceneObject* Resources::instantiate(std::string_view path) {
  const auto found = templates_.find(path);
  if (found == templates_.end()) {
    engine_.log().error("No template \"" + std::string(path) + "\"");
    return nullptr;
  }
  World::BuildScope build(engine_.world());
  return &found->second(engine_);
}

std::shared_ptr<const void> Resources::loadErased(std::string_view path, std::type_index type) {
  const auto found = assets_.find(path);
  if (found == assets_.end()) {
    engine_.log().error("No data asset \"" + std::string(path) + "\"");
    return nullptr;
  }
  Asset& asset = found->second;
  // The types must match exactly, as load() casts the result without a check; asking for a base
  // class is refused too.
  if (asset.type != type) {
    engine_.log().error("Data asset \"" + std::string(path) + "\" is of another type");
    return nullptr;
  }
  // A loader that returned null is run again on the next request.
  if (!asset.loaded) asset.loaded = asset.loader();
  return asset.loaded;
}

}  // namespace platform
