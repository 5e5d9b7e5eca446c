#include "platform/scenes.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"

namespace platform {

bool isOpenableUrl(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char expected, char actual) {
             return std::tolower(static_cast<unsigned char>(actual)) == expected;
           });
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  if (url.size() > 2048) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

Scenes::Scenes(Log& log) : log_(log) {}

void Scenes::add(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

const std::string& Scenes::name(int index) const {
  static const std::string none;
  return index >= 0 && index < count() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

int Scenes::indexOf(std::string_view sceneName) const {
  const auto found = std::find_if(scenes_.begin(), scenes_.end(),
                                  [&](const Entry& entry) { return entry.name == sceneName; });
  return found == scenes_.end() ? -1 : static_cast<int>(found - scenes_.begin());
}

bool Scenes::requestLoad(int index) {
  if (index < 0 || index >= count()) {
    log_.error("Scene " + std::to_string(index) + " is not in the build (it has " +
               std::to_string(count()) + " scenes)");
    return false;
  }
  pending_ = index;
  return true;
}

bool Scenes::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log_.warning("Refused to open \"" + std::string(url) + "\": only http and https addresses");
    return false;
  }
  openedUrls_.emplace_back(url);
  if (!opener_) {
    log_.info("Open " + std::string(url));
    return true;
  }
  if (opener_(std::string(url))) return true;
  // Where nothing can open it (no browser), the button would otherwise seem dead.
  log_.warning("Could not open \"" + std::string(url) + "\": nothing here opens web addresses");
  return false;
}

void Scenes::load(Engine& engine, int index) {
  if (index < 0 || index >= count()) return;
  pending_ = -1;
  engine.world().unloadScene();
  current_ = index;
  World::BuildScope build(engine.world());
  scenes_[static_cast<std::size_t>(index)].builder(engine);
}

void Scenes::loadPending(Engine& engine) {
  if (pending_ >= 0) load(engine, pending_);
}

}  // namespace platform
