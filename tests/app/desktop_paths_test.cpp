// Where a desktop run keeps its data: the command line, then POCKETPITCH_DATA_DIR, then the
// XDG data folder (only an absolute one, as the XDG rules say), then ~/.local/share; and
// the address of one of the game's own pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/desktop_paths.h"
#include "support/temp_dir.h"

namespace {

void setOrClear(const char* name, const char* value) {
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(DataDirectory, FollowsTheCommandLineThenTheEnvironmentAndTheXdgRules) {
  struct Case {
    const char* commandLine;
    const char* dataDir;
    const char* xdg;
    bool headless;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"given", "/env", "/xdg", false, "given"},
      {"", "/env", "/xdg", false, "/env"},
      {"", nullptr, "/xdg", false, "/xdg/pocketpitch"},
      {"", nullptr, "relative/path", false, "/home/player/.local/share/pocketpitch"},
      {"", nullptr, "", false, "/home/player/.local/share/pocketpitch"},
      {"", nullptr, "/xdg", true, std::nullopt},  // headless keeps nothing unless told
  };
  setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    setOrClear("POCKETPITCH_DATA_DIR", c.dataDir);
    setOrClear("XDG_DATA_HOME", c.xdg);
    const auto found = app::dataDirectory(c.commandLine, c.headless);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.xdg;
    if (found) {
      EXPECT_EQ(found->string(), *c.expected) << c.xdg;
    }
  }
  unsetenv("POCKETPITCH_DATA_DIR");
  unsetenv("XDG_DATA_HOME");
}

// The game's own page as a browser takes it: an absolute file:// address, a space in the
// folder's name written %20; a page the data does not have is none.
TEST(OwnPageAddress, IsTheFilesAddressWhereItExists) {
  testing_support::TempDir folder{"pp-pages"};
  const std::filesystem::path root = folder.path() / "game data";
  std::filesystem::create_directories(root / "pages");
  std::ofstream(root / "pages" / "about.html") << "<!DOCTYPE html>";
  const std::string where = std::filesystem::canonical(folder.path()).string();
  EXPECT_EQ(app::ownPageAddress(root, "pages/about.html"),
            "file://" + where + "/game%20data/pages/about.html");
  EXPECT_EQ(app::ownPageAddress(root, "pages/missing.html"), std::nullopt);
  EXPECT_EQ(app::ownPageAddress(root, "pages"), std::nullopt);  // a folder, not a page
}

}  // namespace
