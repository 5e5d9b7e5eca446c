// Scenes in build order, each a builder that makes its objects. Loads requested during a
// frame happen at its end; quitting and opening a web page are asked for here too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Log;

using SceneBuilder = std::function<void(Engine&)>;
using UrlOpener = std::function<bool(const std::string& url)>;
// The address of one of the game's own pages (a file of its data), or nothing when the
// game has no such page.
using PageLocator = std::function<std::optional<std::string>(std::string_view page)>;

// Only http and https addresses with no spaces or control characters pass.
bool isOpenableUrl(std::string_view url);
// A page of the game's own data, named by its path there ("pages/about.html"): plain
// letters, digits, dots, dashes and underscores between single slashes, never "..", an
// .html file.
bool isOwnPageName(std::string_view page);

class Scenes {
 public:
  explicit Scenes(Log& log);

  void add(std::string name, SceneBuilder builder);
  int count() const { return static_cast<int>(scenes_.size()); }
  // -1 before the first load.
  int currentIndex() const { return current_; }
  const std::string& name(int index) const;
  int indexOf(std::string_view name) const;

  // Loads at the end of this frame; reloading the current scene is allowed. An index
  // outside the build is reported and ignored.
  bool requestLoad(int index);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A browser's page cannot close itself, so there it offers no way to quit.
  void setCanQuit(bool canQuit) { canQuit_ = canQuit; }
  bool canQuit() const { return canQuit_; }

  // Hands the address to the platform's browser; refuses anything but http and https, and
  // the game's own pages, which the platform's page locator turns into addresses.
  bool openUrl(std::string_view url);
  void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  void setPageLocator(PageLocator locator) { locator_ = std::move(locator); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  // Frame loop use.
  bool hasPendingLoad() const { return pending_ >= 0; }
  void load(Engine& engine, int index);
  void loadPending(Engine& engine);

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  Log& log_;
  std::vector<Entry> scenes_;
  int current_ = -1;
  int pending_ = -1;
  bool quitRequested_ = false;
  bool canQuit_ = true;

  std::optional<std::string> addressOf(std::string_view url) const;

  UrlOpener opener_;
  PageLocator locator_;
  std::vector<std::string> openedUrls_;
};

}  // namespace platform
