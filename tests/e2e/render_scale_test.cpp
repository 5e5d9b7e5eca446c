// The window under a software rasteriser draws its 3-D scene at half resolution and
// enlarges it over the window (at other scales it stretches it with a shader): the frame
// must still show the scene a full-resolution frame shows, the right way up, and a render
// scale setting that makes no sense is named and ignored.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0;
  int height = 0;
  std::shared_ptr<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return rgb.get() + (y * width + x) * 3; }
};

// Of the 2 × 2 blocks of pixels, the share whose four pixels are all the same: an image
// drawn at half resolution and copied pixel for pixel over the window is mostly such.
double shareOfFlatBlocks(const Picture& picture) {
  int flat = 0;
  int blocks = 0;
  for (int y = 0; y + 1 < picture.height; y += 2) {
    for (int x = 0; x + 1 < picture.width; x += 2) {
      auto same = [&](int dx, int dy) {
        return std::equal(picture.at(x, y), picture.at(x, y) + 3, picture.at(x + dx, y + dy));
      };
      flat += same(1, 0) && same(0, 1) && same(1, 1);
      ++blocks;
    }
  }
  return blocks > 0 ? static_cast<double>(flat) / blocks : 0.0;
}

// The mean red, green and blue of rows `top` to `bottom` (exclusive), counted from the top.
std::array<double, 3> meanColour(const Picture& picture, int top, int bottom) {
  std::array<double, 3> sum{};
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      for (int c = 0; c < 3; ++c)
        sum[c] += picture.at(x, y)[c];
    }
  }
  const double count = static_cast<double>(picture.width) * (bottom - top);
  for (double& channel : sum)
    channel /= count;
  return sum;
}

Picture load(const fs::path& file) {
  Picture picture;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
  picture.rgb.reset(data, [](unsigned char* pixels) { stbi_image_free(pixels); });
  return picture;
}

class RenderScaleTest : public ::testing::Test {
 protected:
  e2e::ProcessResult frame(const std::string& name, const char* scale) {
    // Under the sanitizers, the GL driver's own start-up allocations read as leaks.
    std::map<std::string, std::string> environment{{"SDL_VIDEODRIVER", "offscreen"},
                                                   {"SDL_AUDIODRIVER", "dummy"},
                                                   {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                                   {"LP_NUM_THREADS", "0"},
                                                   {"ASAN_OPTIONS", "detect_leaks=0"}};
    if (scale) environment["POCKETPITCH_RENDER_SCALE"] = scale;
    return e2e::runProcess(
        {PP_GAME_EXECUTABLE, "--verbose", "--start", "match", "--seed", "3", "--frames", "5",
         "--frame-time", "0.0167", "--window-size", "640x480", "--screenshot",
         (folder / name).string(), "--data-dir", (folder / "data").string()},
        environment);
  }

  testing_support::TempDir folder{"pp-render-scale"};
};

struct Scaled {
  const char* scale;   // the setting, or none for the software rasteriser's own choice
  const char* logged;  // what the run says it chose
  bool copiedPixels;   // each image pixel a block of window pixels, as it is
};

const Scaled kScales[] = {{nullptr, "at half resolution", true}, {"0.6", "at 0.6", false}};

// The scaled frame `b` shows what the full one `a` does.
void expectTheSameScene(const Picture& a, const Picture& b, bool copiedPixels) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  // The same moment of the same match; scaling softens edges, so most pixels agree, not all.
  int close = 0;
  int grass = 0;
  const int count = a.width * a.height;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned char* p = a.at(x, y);
      const unsigned char* q = b.at(x, y);
      close += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 60;
      grass += q[1] > q[0] + 40 && q[1] > q[2] + 40;
    }
  }
  EXPECT_GT(close, count * 9 / 10);
  EXPECT_GT(grass, count / 2);
  // The far grass at the top is darker than the pitch close by at the bottom: upside down
  // or shifted, the bands would not match.
  const int band = a.height / 6;
  for (const auto& [top, bottom] : {std::pair{0, band}, std::pair{a.height - band, a.height}}) {
    const auto want = meanColour(a, top, bottom);
    const auto got = meanColour(b, top, bottom);
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(got[channel], want[channel], 6.0) << "rows " << top << "-" << bottom;
  }
  if (copiedPixels) {
    EXPECT_GT(shareOfFlatBlocks(b), 0.8);
  }
  EXPECT_LT(shareOfFlatBlocks(a), 0.5);
}

TEST_F(RenderScaleTest, AScaledSceneShowsWhatAFullOneShowsTheRightWayUp) {
  fs::create_directories(folder.path());
  const auto full = frame("full.png", "1");
  ASSERT_EQ(full.exitCode, 0) << full.err;
  const Picture a = load(folder / "full.png");
  ASSERT_TRUE(a.rgb);
  for (const Scaled& c : kScales) {
    SCOPED_TRACE(c.scale ? c.scale : "the software rasteriser's own scale");
    const auto scaled = frame("scaled.png", c.scale);
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_NE(scaled.err.find(c.logged), std::string::npos) << scaled.err;
    const Picture b = load(folder / "scaled.png");
    ASSERT_TRUE(b.rgb);
    expectTheSameScene(a, b, c.copiedPixels);
  }
}

TEST_F(RenderScaleTest, ASettingOutOfRangeIsNamedInOneLineAndIgnored) {
  fs::create_directories(folder.path());
  const auto result = frame("frame.png", "3");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::size_t named = 0;
  for (const std::string& line : e2e::linesOf(result.err))
    named += line.find("POCKETPITCH_RENDER_SCALE") != std::string::npos;
  EXPECT_EQ(named, 1u) << result.err;
  EXPECT_TRUE(load(folder / "frame.png").rgb);
}

}  // namespace
