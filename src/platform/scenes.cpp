/*
 * Keeps the scene builders in order and switches between them, and decides which addresses may be
 * opened. requestLoad only notes an index; loadPending later passes it to load, which unloads the
 * old scene before running the new builder. openUrl goes through addressOf, which takes a web
 * address as it stands and asks the locator about a page name. A load request or address that is
 * turned down is logged and answered with false.
 */
#include "platform/scenes.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/world.h"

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
  // Bytes above 0x7f pass, so unescaped UTF-8 is accepted. Without the unsigned cast they could be
  // negative and count as control characters.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

bool isOwnPageName(std::string_view page) {
  constexpr std::string_view kPage = ".html";
  // A bare ".html" is refused, as something must come before the ending. Passing this check also
  // means front() below has a character to read.
  if (page.size() <= kPage.size() || page.size() > 200 || !page.ends_with(kPage)) return false;
  if (page.front() == '/' || page.find("//") != std::string_view::npos) return false;
  if (page.find("..") != std::string_view::npos) return false;
  return std::all_of(page.begin(), page.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' ||
           c == '/';
  });
}

Scenes::Scenes(Log& log) : log_(log) {}

void Scenes::add(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

const std::string& Scenes::name(int index) const {
  static const std::string none;
  // The shared empty string gives a bad index something to refer to after the call returns.
  return index >= 0 && index < count() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

int Scenes::indexOf(std::string_view sceneName) const {
  // With duplicate names the lowest index wins.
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
  // A later request in the same frame replaces this one.
  pending_ = index;
  return true;
}

std::optional<std::string> Scenes::addressOf(std::string_view url) const {
  if (isOpenableUrl(url)) return std::string(url);
  if (!isOwnPageName(url)) {
    log_.warning("Refused to open \"" + std::string(url) +
                 "\": only http and https addresses, and the game's own pages");
    return std::nullopt;
  }
  std::optional<std::string> address = locator_ ? locator_(url) : std::nullopt;
  if (!address) log_.warning("The game has no page " + std::string(url));
  return address;
}

bool Scenes::openUrl(std::string_view asked) {
  const std::optional<std::string> address = addressOf(asked);
  if (!address) return false;
  const std::string& url = *address;
  // Recorded before the opener runs, so the list also holds addresses that then failed to open.
  openedUrls_.push_back(url);
  // With no opener set, writing the address to the log counts as success.
  if (!opener_) {
    log_.info("Open " + url);
    return true;
  }
  if (opener_(url)) return true;
  // Where nothing can open it (no browser), the button would otherwise seem dead.
  log_.warning("Could not open \"" + url + "\": nothing here opens web addresses");
  return false;
}

void Scenes::load(Engine& engine, int index) {
  if (index < 0 || index >= count()) return;
  // Cleared before the builder runs, so a load the builder itself requests is kept for the next
  // loadPending.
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
