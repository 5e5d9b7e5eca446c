// Screenshots as PNG files: what any PNG reader makes of them is the picture read back,
// top row first and opaque.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <memory>
#include <vector>

#include "app/png_image.h"

namespace {

TEST(PngImage, AReaderGetsThePictureBackTheRightWayUpAndOpaque) {
  constexpr int kWidth = 37;  // rows of an odd length, to catch a stride that is off
  constexpr int kHeight = 5;
  std::vector<unsigned char> bottomUp(kWidth * kHeight * 4);
  for (std::size_t i = 0; i < bottomUp.size(); ++i)
    bottomUp[i] = static_cast<unsigned char>(i * 7 + i / 4);
  const std::string png = app::encodePng(kWidth, kHeight, bottomUp.data());
  ASSERT_FALSE(png.empty());

  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> read(
      stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                            static_cast<int>(png.size()), &width, &height, &channels, 0),
      stbi_image_free);
  ASSERT_TRUE(read) << stbi_failure_reason();
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  EXPECT_EQ(channels, 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 3; ++c) {
        const unsigned char expected = bottomUp[((kHeight - 1 - y) * kWidth + x) * 4 + c];
        ASSERT_EQ(read.get()[(y * kWidth + x) * 3 + c], expected) << x << "," << y << "," << c;
      }
    }
  }
  EXPECT_TRUE(app::encodePng(0, 4, bottomUp.data()).empty());
}

}  // namespace
