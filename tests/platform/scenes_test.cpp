// Scenes in build order, loads at the end of the frame, objects kept across loads, and
// the addresses the game may open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/world.h"
#include "support/engine_fixture.h"

namespace {

// Counts destructions into a counter it shares: the engine's teardown outlives the test.
class Marker : public platform::Component {
 public:
  // Takes a share of the counter, so it can still be raised after the test's own members are gone.
  explicit Marker(std::shared_ptr<int> destroyedCount)
      : destroyedCount_(std::move(destroyedCount)) {}

 protected:
  void onDestroyed() override { ++*destroyedCount_; }

 private:
  std::shared_ptr<int> destroyedCount_;
};

class ScenesTest : public testing_support::EngineFixture {
 protected:
  // Order of adding sets the index: Splash is 0 and Game is 1. start() then loads scene 0, so each
  // test begins with builds at 1.
  ScenesTest() {
    engine().scenes().add("Splash", [this](platform::Engine& e) {
      ++builds;
      e.world().create("splash object").addComponent<Marker>(destroyedShared);
    });
    engine().scenes().add("Game", [this](platform::Engine& e) {
      ++builds;
      e.world().create("game object").addComponent<Marker>(destroyedShared);
    });
    engine().start();
  }
  int builds = 0;
  std::shared_ptr<int> destroyedShared = std::make_shared<int>(0);
  // Refers into the counter above, so it has to be declared after it: members are initialised in
  // the order they are declared.
  int& destroyed = *destroyedShared;
};

TEST_F(ScenesTest, StartLoadsTheFirstSceneOfTheBuild) {
  EXPECT_EQ(engine().scenes().currentIndex(), 0);
  EXPECT_NE(world().findByName("splash object"), nullptr);
}

TEST_F(ScenesTest, LoadHappensAtTheEndOfTheFrameThatAskedForIt) {
  class LoadsNext : public platform::Component {
   protected:
    void onFrame() override {
      // Asked for in the middle of a frame, when the scene's objects are still running.
      engine().scenes().requestLoad(1);
      stillHere = engine().world().findByName("splash object") != nullptr;
    }

   public:
    bool stillHere = false;
  };
  LoadsNext& loader = world().findByName("splash object")->addComponent<LoadsNext>();
  // One step covers both the frame that makes the request and the load at its end, so the new
  // scene is there when it returns.
  step();
  EXPECT_EQ(engine().scenes().currentIndex(), 1);
  EXPECT_EQ(world().findByName("splash object"), nullptr);
  EXPECT_NE(world().findByName("game object"), nullptr);
  (void)loader;
}

TEST_F(ScenesTest, ReloadingKeepsPersistentObjectsAndTheTimeScale) {
  platform::SceneObject& keeper = spawn("keeper");
  platform::SceneObject& keeperChild = spawn("keeper child", "", &keeper);
  // Called on the parent alone. The child is kept along with it, which the Marker added next would
  // betray by counting its destruction.
  keeper.keepAcrossLoads();
  keeperChild.addComponent<Marker>(destroyedShared);
  // Time stands still from here on, as in a paused game, and the loads must still go through.
  engine().time().setTimeScale(0.0f);

  for (int reload = 0; reload < 3; ++reload) {
    engine().scenes().requestLoad(engine().scenes().currentIndex());
    step();
  }
  // One build from start() and one for each of the three reloads.
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(destroyed, 3);  // each reload's splash object, never the keeper's child
  EXPECT_EQ(world().findByName("keeper"), &keeper);
  EXPECT_EQ(keeper.childCount(), 1u);
  EXPECT_EQ(world().findAllWithTag("").size(), 3u);  // keeper, its child, one splash object
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
}

TEST_F(ScenesTest, KeepingAChildMovesItToTheRoot) {
  platform::SceneObject& parent = spawn("parent");
  platform::SceneObject& child = spawn("child", "", &parent);
  child.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
  parent.transform().setPosition({10.0f, 0.0f, 0.0f});
  child.keepAcrossLoads();
  EXPECT_EQ(child.parent(), nullptr);
  // Detaching keeps the world position, the parent's 10 plus the local 1 in x, and does not turn
  // the old local values into world ones.
  EXPECT_EQ(child.transform().position(), platform::Vec3(11.0f, 2.0f, 3.0f));
}

TEST_F(ScenesTest, AnIndexOutsideTheBuildIsReportedAndIgnored) {
  EXPECT_FALSE(engine().scenes().requestLoad(2));
  EXPECT_FALSE(engine().scenes().requestLoad(-1));
  // A refused request must leave nothing waiting, so the end of this frame keeps scene 0.
  step();
  EXPECT_EQ(engine().scenes().currentIndex(), 0);
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Error, "Scene 2 is not in the build (it has 2 scenes)"));
}

TEST_F(ScenesTest, QuitIsOnlyRequested) {
  engine().scenes().requestQuit();
  // The request only sets a flag to be read; the test goes on running after it.
  EXPECT_TRUE(engine().scenes().quitRequested());
}

TEST(OpenableUrl, OnlyPlainHttpAndHttpsAddressesPass) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme may be in capitals, but something has to follow the slashes, and a space or line
  // break anywhere refuses the address.
  const Case cases[] = {
      {"https://example.com/game", true},
      {"HTTP://example.com", true},
      {"http://example.com/?q=a&b=c", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"ftp://example.com", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::isOpenableUrl(c.url), c.openable) << c.url;
}

TEST_F(ScenesTest, OpeningAnAddressGoesToTheOpenerOnlyWhenItIsSafe) {
  std::vector<std::string> opened;
  engine().scenes().setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    // Tells openUrl that the address was opened. The list shows that the refused address did not
    // even get this far.
    return true;
  });
  EXPECT_TRUE(engine().scenes().openUrl("https://example.com/store"));
  EXPECT_FALSE(engine().scenes().openUrl("file:///etc/passwd"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store"}));
}

TEST(OwnPageName, OnlyPlainPathsToHtmlFilesInTheGamesDataPass) {
  struct Case {
    const char* page;
    bool own;
  };
  // A page is a relative path of plain names ending in .html, with a name before the ending. Steps
  // upwards, doubled slashes, spaces, schemes and queries are all refused.
  const Case cases[] = {
      {"pages/pocketpitch.html", true},
      {"about-us_2.html", true},
      {"pages/../../etc/x.html", false},
      {"/etc/passwd.html", false},
      {"pages//x.html", false},
      {"pages/a b.html", false},
      {"pages/x.htm", false},
      {".html", false},
      {"file:x.html", false},
      {"pages/x.html?q=1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::isOwnPageName(c.page), c.own) << c.page;
}

TEST_F(ScenesTest, AGamesOwnPageOpensWhereThePlatformFindsItAndAMissingOneIsSaid) {
  std::vector<std::string> opened;
  engine().scenes().setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // No locator yet (a bare engine): the game has no pages.
  EXPECT_FALSE(engine().scenes().openUrl("pages/about.html"));
  // Stands in for the platform: turns a page's name into the address to open, or gives nothing
  // when there is no such page.
  engine().scenes().setPageLocator([](std::string_view page) -> std::optional<std::string> {
    if (page != "pages/about.html") return std::nullopt;
    return "file:///games/pages/about.html";
  });
  EXPECT_TRUE(engine().scenes().openUrl("pages/about.html"));
  EXPECT_FALSE(engine().scenes().openUrl("pages/missing.html"));
  // Fails the test of the name itself, unlike the missing page above, which is well formed but not
  // found.
  EXPECT_FALSE(engine().scenes().openUrl("../about.html"));
  // The file: address from the locator reaches the opener, although the game passing such an
  // address itself is refused. Only the page's name is open to the game.
  EXPECT_EQ(opened, (std::vector<std::string>{"file:///games/pages/about.html"}));
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "The game has no page pages/missing.html"));
}

TEST_F(ScenesTest, AnAddressNothingCanOpenIsSaidInTheLog) {
  engine().scenes().setUrlOpener([](const std::string&) { return false; });
  // The address is fine, but the opener reports failure; that becomes the result and is logged as
  // a warning.
  EXPECT_FALSE(engine().scenes().openUrl("https://example.com/store"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                           "Could not open \"https://example.com/store\": nothing here opens web "
                           "addresses"));
}

}  // namespace
