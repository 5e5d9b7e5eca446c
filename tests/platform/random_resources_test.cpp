// The seeded generator's ranges and repeatability, and the assets tree's confinement.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(Random, TheSameSeedReplaysTheSameSequence) {
  // Drawn from in turn below, so a and b can only agree if each generator keeps a state of its
  // own.
  platform::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float x = a.range(0.0f, 1.0f);
    EXPECT_EQ(x, b.range(0.0f, 1.0f));
    // One differing draw is enough, since single values of two seeds may coincide. Once it is
    // found, c is no longer drawn from.
    differs = differs || x != c.range(0.0f, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegersExcludeTheTopAndFloatsStayInsideBothEnds) {
  platform::Random random(7);
  // Indexed directly by the drawn number, so slot 0 stays empty. The asserts before the increment
  // keep a wrong draw from writing outside the vector.
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 4000; ++i) {
    const int n = random.range(1, 4);
    ASSERT_GE(n, 1);
    ASSERT_LT(n, 4);
    ++seen[static_cast<std::size_t>(n)];
    const float f = random.range(5000.0f, 12000.0f);
    ASSERT_GE(f, 5000.0f);
    ASSERT_LE(f, 12000.0f);
  }
  // Three values share 4000 draws, about 1333 each, so 1000 is a loose floor. The fixed seed makes
  // the counts the same in each run.
  EXPECT_GT(seen[1], 1000);
  EXPECT_GT(seen[2], 1000);
  EXPECT_GT(seen[3], 1000);
  EXPECT_EQ(random.range(5, 5), 5);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
}

class ResourcesTest : public testing_support::EngineFixture {
 protected:
  ResourcesTest() {
    // The process id keeps test programs running side by side out of each other's folders.
    root = fs::temp_directory_path() / ("pp-assets-" + std::to_string(::getpid()));
    fs::create_directories(root / "levels");
    std::ofstream(root / "levels" / "one.json") << "{\"time\": 240}";
    std::ofstream(root.parent_path() / ("pp-secret-" + std::to_string(::getpid()))) << "secret";
    // A link inside the tree that leads out of it, so a check of the path's text alone would let
    // it through.
    fs::create_directory_symlink(root.parent_path(), root / "escape");
    engine().resources().setAssetRoot(root);
  }
  ~ResourcesTest() override {
    // Removes the link itself and not what it points to, so the file beside the root needs its own
    // removal.
    fs::remove_all(root);
    fs::remove(root.parent_path() / ("pp-secret-" + std::to_string(::getpid())));
  }
  fs::path root;
};

TEST_F(ResourcesTest, ReadsFilesInsideTheAssetsTreeAndRefusesEveryWayOut) {
  EXPECT_EQ(engine().resources().readText("levels/one.json"), "{\"time\": 240}");
  const std::string secret = "pp-secret-" + std::to_string(::getpid());
  // Straight up, up through a folder that exists, an absolute path, through the link, and an empty
  // path.
  for (const std::string& path :
       {"../" + secret, "levels/../../" + secret, (root.parent_path() / secret).string(),
        "escape/" + secret, std::string()}) {
    EXPECT_FALSE(engine().resources().readText(path).has_value()) << path;
  }
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Error,
                   "Asset path \"../" + secret + "\" is outside the assets folder; refused"));
}

TEST_F(ResourcesTest, DataAssetsLoadOnceAndAreCheckedByType) {
  int loads = 0;
  engine().resources().addAsset<int>("Answer", [&] {
    ++loads;
    return std::make_shared<const int>(42);
  });
  EXPECT_EQ(*engine().resources().load<int>("Answer"), 42);
  EXPECT_EQ(*engine().resources().load<int>("Answer"), 42);
  EXPECT_EQ(loads, 1);
  // Asking for another type yields null; the int is not converted.
  EXPECT_EQ(engine().resources().load<float>("Answer"), nullptr);
  EXPECT_EQ(engine().resources().load<int>("Question"), nullptr);
}

}  // namespace
