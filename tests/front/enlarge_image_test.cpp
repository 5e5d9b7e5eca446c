#include "front/enlarge_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
  int width, height, factorX, factorY;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.width << "x" << c.height << " by " << c.factorX << "x" << c.factorY;
}

class EnlargeImage : public ::testing::TestWithParam<Case> {};

// Every pixel of the source, bottom row first, becomes a block of the enlarged image, top
// row first: what lies at the bottom of the frame lies at the end of the window's memory.
TEST_P(EnlargeImage, EachPixelBecomesABlockWithTheRowsUpsideDown) {
  const Case c = GetParam();
  std::vector<std::uint32_t> image(static_cast<std::size_t>(c.width) * c.height);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = 0x01000000u + static_cast<std::uint32_t>(i);
  const int wide = c.width * c.factorX;
  const int high = c.height * c.factorY;
  std::vector<std::uint32_t> enlarged(static_cast<std::size_t>(wide) * high + 1, 0xdeadbeefu);

  front::enlargeUpsideDown(image.data(), c.width, c.height, c.factorX, c.factorY, enlarged.data());

  for (int row = 0; row < high; ++row) {
    const int sourceRow = c.height - 1 - row / c.factorY;
    for (int column = 0; column < wide; ++column) {
      const std::uint32_t expected = image[sourceRow * c.width + column / c.factorX];
      ASSERT_EQ(enlarged[row * wide + column], expected) << "row " << row << " column " << column;
    }
  }
  EXPECT_EQ(enlarged.back(), 0xdeadbeefu) << "wrote past the end";
}

INSTANTIATE_TEST_SUITE_P(Factors, EnlargeImage,
                         ::testing::Values(Case{4, 3, 2, 2},   // half resolution
                                           Case{5, 2, 3, 3},   // a third
                                           Case{3, 4, 1, 2},   // one axis only
                                           Case{2, 2, 4, 1},   // the other
                                           Case{1, 1, 1, 1}),  // as it is
                         [](const auto& info) {
                           const Case& c = info.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) + "By" +
                                  std::to_string(c.factorX) + "x" + std::to_string(c.factorY);
                         });

}  // namespace
