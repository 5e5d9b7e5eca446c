#include "front/frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace {

using platform::Mat4;
using platform::Vec3;

// A camera at the origin looking down -z, 90 degrees wide, seeing from 0.1 to 100.
Mat4 lookingDownMinusZ() {
  return glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
}

const front::LocalBounds kUnitBox{Vec3(-0.5f), Vec3(0.5f)};

TEST(FrustumTest, BoxesInsideOrAcrossAnEdgeShowAndBoxesWhollyOutsideDoNot) {
  const front::Frustum view(lookingDownMinusZ());
  struct Case {
    Vec3 at;
    bool shows;
  } cases[] = {
      {{0, 0, -10}, true},      // straight ahead
      {{10.3f, 0, -10}, true},  // across the right edge
      {{12, 0, -10}, false},    // beyond the right edge
      {{0, -12, -10}, false},   // below
      {{0, 0, 10}, false},      // behind the camera
      {{0, 0, -101}, false},    // beyond the far plane
  };
  for (const Case& c : cases)
    EXPECT_EQ(view.mayShow(glm::translate(Mat4(1.0f), c.at), kUnitBox), c.shows)
        << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(FrustumTest, TheModelsTurnAndScaleMoveTheBoxAndABadMatrixStillDraws) {
  const front::Frustum view(lookingDownMinusZ());
  // A standing rod beside the view, laid down so that it reaches into it.
  const front::LocalBounds rod{Vec3(-0.1f, -8.0f, -0.1f), Vec3(0.1f, 8.0f, 0.1f)};
  const Mat4 beside = glm::translate(Mat4(1.0f), Vec3(14.0f, 0.0f, -10.0f));
  EXPECT_FALSE(view.mayShow(beside, rod));
  EXPECT_TRUE(view.mayShow(glm::rotate(beside, glm::radians(90.0f), Vec3(0, 0, 1)), rod));
  EXPECT_FALSE(view.mayShow(beside, kUnitBox));
  EXPECT_TRUE(view.mayShow(glm::scale(beside, Vec3(10.0f)), kUnitBox));
  Mat4 bad(1.0f);
  bad[3][0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(view.mayShow(bad, kUnitBox));
}

TEST(FrustumTest, BoundsSpanTheVertices) {
  const front::LocalBounds bounds = front::boundsOf({{1, -2, 3}, {-1, 4, 0}, {0, 0, 5}});
  EXPECT_EQ(bounds.min, Vec3(-1, -2, 0));
  EXPECT_EQ(bounds.max, Vec3(1, 4, 5));
  const front::LocalBounds none = front::boundsOf({});
  EXPECT_EQ(none.min, none.max);
}

}  // namespace
