// The stars of the level screens are star-shaped: solid at the centre and out along each
// of the five points, clear between the points and in the image's corners.
#include <gtest/gtest.h>

#include <cmath>

#include "content/textures.h"

namespace {

struct StarPoint {
  const char* where;
  float degreesFromUp;  // clockwise
  float radius;         // of the image's half width
  bool solid;
};

const StarPoint kStarPoints[] = {
    {"centre", 0.0f, 0.0f, true},
    {"top point", 0.0f, 0.8f, true},
    {"lower left point", 216.0f, 0.8f, true},
    {"between the top two points", 36.0f, 0.8f, false},
    {"between the lower points", 180.0f, 0.7f, false},
    {"top left corner", 315.0f, 1.35f, false},
};

TEST(StarTexture, IsSolidAlongItsPointsAndClearBetweenThem) {
  const content::TexturePtr star = content::starTexture();
  ASSERT_TRUE(star);
  const auto& rgba = star->rgba();
  ASSERT_EQ(rgba.size(), static_cast<std::size_t>(star->width * star->height * 4));
  for (const StarPoint& point : kStarPoints) {
    const float angle = point.degreesFromUp * 3.14159265f / 180.0f;
    const float half = static_cast<float>(star->width) * 0.5f;
    const int x = static_cast<int>(half + point.radius * half * std::sin(angle));
    const int y = static_cast<int>(half - point.radius * half * std::cos(angle));
    const int alpha = rgba[static_cast<std::size_t>((y * star->width + x) * 4 + 3)];
    if (point.solid) {
      EXPECT_GT(alpha, 200) << point.where;
    } else {
      EXPECT_LT(alpha, 30) << point.where;
    }
  }
}

}  // namespace
