// The conventions of the house: y up, z forward, x right, positive turns about up swing
// forward toward right, Euler angles applied z then x then y, local points include scale.
#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.h"

namespace {

using platform::Quat;
using platform::Vec3;

// Compares vectors one component at a time within a tolerance, since rotations leave small
// rounding errors. The tests pose transforms, alone or in parent chains, and check the resulting
// directions, points and angles against values worked out by hand. Most turns are 90 degrees about
// up, which carry z onto x and x onto -z, so expected results can be followed in the head. The
// last group feeds the maths helpers zero vectors and cosines just outside their range.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public testing_support::EngineFixture {
 protected:
  // With no parent given the object stands at the root. The object can be reached again from the
  // returned transform through object(), which the parenting tests use.
  platform::Transform& make(const char* name = "t", platform::SceneObject* parent = nullptr) {
    return spawn(name, "", parent).transform();
  }
};

TEST_F(TransformTest, APositiveTurnAboutUpSwingsForwardTowardRight) {
  platform::Transform& t = make();
  t.rotate(platform::kWorldUp, 90.0f);
  expectNear(t.forward(), {1.0f, 0.0f, 0.0f});
  expectNear(t.right(), {0.0f, 0.0f, -1.0f});
  // Turns add up: the second quarter makes 180 degrees, so forward is now -z.
  t.rotate(platform::kWorldUp, 90.0f);
  expectNear(t.forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBackInZeroTo360) {
  const Vec3 angles{30.0f, 200.0f, 350.0f};
  const Quat q = platform::rotationFromEuler(angles);
  // A quaternion product applies its rightmost factor first, so this reads z, then x, then y.
  const Quat expected = platform::axisRotation(platform::kWorldUp, 200.0f) *
                        platform::axisRotation(platform::kWorldRight, 30.0f) *
                        platform::axisRotation(platform::kWorldForward, 350.0f);
  // q and -q are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
  expectNear(platform::eulerFromRotation(q), angles, 1e-2f);

  // Straight down is a gimbal lock: still a finite, equivalent answer.
  const Vec3 locked =
      platform::eulerFromRotation(platform::rotationFromEuler({90.0f, 40.0f, 0.0f}));
  // With x at 90 degrees, the y and z turns share one axis and many angle pairs give the same
  // pose. The directions are compared, not the angles.
  expectNear(platform::rotationFromEuler(locked) * platform::kWorldForward,
             platform::rotationFromEuler({90.0f, 40.0f, 0.0f}) * platform::kWorldForward);
}

TEST_F(TransformTest, LocalPointsUseTheWholeTransformScaleIncluded) {
  platform::Transform& ball = make("ball");
  ball.setPosition({10.0f, 0.0f, 0.0f});
  ball.setEulerAngles({0.0f, 77.0f, 0.0f});
  // The point tested below lies 6 units away in the world, so at scale 2 its local distance is 3.
  ball.setLocalScale(Vec3(2.0f));
  // Distance measured in the ball's frame: rotation does not matter, scale divides.
  EXPECT_NEAR(platform::length(ball.inverseTransformPoint({10.0f, 0.0f, 6.0f})), 3.0f, 1e-4f);
  expectNear(ball.transformPoint(ball.inverseTransformPoint({1.0f, 2.0f, 3.0f})),
             {1.0f, 2.0f, 3.0f});
  // Directions ignore scale.
  expectNear(ball.inverseTransformDirection(ball.forward()), {0.0f, 0.0f, 1.0f});
}

TEST_F(TransformTest, ChildrenFollowTheirParentAndCanBePlacedInWorldSpace) {
  platform::Transform& parent = make("parent");
  platform::Transform& child = make("child", &parent.object());
  parent.setPosition({5.0f, 0.0f, 0.0f});
  parent.rotate(platform::kWorldUp, 90.0f);
  child.setLocalPosition({0.0f, 0.0f, 2.0f});
  // The parent's quarter turn lays the child's local z along world x: 5 + 2 = 7.
  expectNear(child.position(), {7.0f, 0.0f, 0.0f});
  expectNear(child.forward(), {1.0f, 0.0f, 0.0f});

  child.setPosition({5.0f, 1.0f, 0.0f});
  // The new world position is one unit straight above the parent, on its turning axis, so the turn
  // does not alter the local offset.
  expectNear(child.localPosition(), {0.0f, 1.0f, 0.0f});
  child.setRotation(platform::identityRotation());
  expectNear(child.forward(), {0.0f, 0.0f, 1.0f});

  // Re-parenting keeps the world pose unless told otherwise.
  child.object().setParent(nullptr);
  expectNear(child.position(), {5.0f, 1.0f, 0.0f});
}

TEST_F(TransformTest, WorldPosesReadOnceStillFollowEveryLaterChangeAbove) {
  platform::Transform& root = make("root");
  platform::Transform& arm = make("arm", &root.object());
  platform::Transform& hand = make("hand", &arm.object());
  platform::Transform& other = make("other");
  other.setPosition({0.0f, 10.0f, 0.0f});
  arm.setLocalPosition({0.0f, 0.0f, 1.0f});
  hand.setLocalPosition({0.0f, 0.0f, 1.0f});
  // These first reads matter: a world pose or inverse kept from here would be stale after the
  // changes below.
  expectNear(hand.position(), {0.0f, 0.0f, 2.0f});
  expectNear(hand.inverseTransformPoint({0.0f, 0.0f, 2.0f}), {0.0f, 0.0f, 0.0f});

  const std::uint64_t changes = hand.changes();
  // The root is two levels above the hand, so the change has to pass through the arm.
  root.setPosition({3.0f, 0.0f, 0.0f});
  EXPECT_NE(hand.changes(), changes);
  expectNear(hand.position(), {3.0f, 0.0f, 2.0f});
  expectNear(hand.inverseTransformPoint({3.0f, 0.0f, 2.0f}), {0.0f, 0.0f, 0.0f});
  arm.setLocalScale(Vec3(2.0f));
  // The arm sits at z 1 and its scale doubles the hand's offset of 1, giving 1 + 2 = 3.
  expectNear(hand.position(), {3.0f, 0.0f, 3.0f});
  expectNear(hand.lossyScale(), Vec3(2.0f));
  root.rotate(platform::kWorldUp, 90.0f);
  // The root turns about its own position at x 3, so the hand's 3 units along z become 3 along x.
  expectNear(hand.position(), {6.0f, 0.0f, 0.0f});
  expectNear(hand.forward(), {1.0f, 0.0f, 0.0f});

  // Passing false keeps the arm's local pose instead of its world pose. The hand drops the root's
  // shift and turn and lands at y 10, z 1 + 2 = 3.
  arm.object().setParent(&other.object(), false);
  expectNear(hand.position(), {0.0f, 10.0f, 3.0f});
  expectNear(hand.forward(), {0.0f, 0.0f, 1.0f});
  world().destroy(other.object());
  // Carries out the pending destruction now, without running a frame. It must take the whole chain
  // below, down to the hand.
  world().flushDestroyed();
  EXPECT_EQ(world().findByName("hand"), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardToThePointAndIgnoresItsOwnPosition) {
  platform::Transform& t = make();
  t.setPosition({1.0f, 0.0f, 1.0f});
  t.lookAt({1.0f, 0.0f, 5.0f});
  expectNear(t.forward(), {0.0f, 0.0f, 1.0f});
  t.lookAt({-3.0f, 0.0f, 1.0f});
  expectNear(t.forward(), {-1.0f, 0.0f, 0.0f});
  expectNear(t.up(), {0.0f, 1.0f, 0.0f});

  const Quat before = t.rotation();
  // There is no direction from a point to itself, so the rotation must stay exactly as it was.
  t.lookAt(t.position());
  EXPECT_EQ(t.rotation(), before);
  t.lookAt(t.position() + Vec3(0.0f, 5.0f, 0.0f));  // straight up: still a rotation
  expectNear(t.forward(), {0.0f, 1.0f, 0.0f});
  EXPECT_TRUE(platform::isFinite(t.rotation()));
}

TEST_F(TransformTest, SettingForwardBackwardsTurnsAboutHalfAWay) {
  platform::Transform& t = make();
  t.setEulerAngles({0.0f, 30.0f, 0.0f});
  const Vec3 forward = t.forward();
  // Opposite vectors have a zero cross product and so give no turning axis. The check on up rules
  // out a half turn that leaves the object upside down.
  t.setForward(-forward);
  expectNear(t.forward(), -forward);
  expectNear(t.up(), {0.0f, 1.0f, 0.0f});
}

TEST_F(TransformTest, RotatingAroundAPivotMovesAndTurns) {
  platform::Transform& t = make();
  t.setPosition({2.0f, 0.0f, 0.0f});
  t.rotateAround({0.0f, 0.0f, 0.0f}, platform::kWorldUp, 90.0f);
  // The quarter turn about the origin carries x 2 to z -2, and the object's own facing turns by
  // the same angle.
  expectNear(t.position(), {0.0f, 0.0f, -2.0f});
  expectNear(t.forward(), {1.0f, 0.0f, 0.0f});
}

TEST(SafeMath, ZeroVectorsAndOutOfRangeCosinesNeverGoNaN) {
  EXPECT_EQ(platform::safeNormalize(Vec3(0.0f)), Vec3(0.0f));
  // The square of 1e-30 underflows to zero in a float, so the measured length is zero although the
  // vector is not.
  EXPECT_EQ(platform::safeNormalize(Vec3(1e-30f)), Vec3(0.0f));
  // The literal rounds to the next float above 1, where a plain acos returns NaN.
  EXPECT_FLOAT_EQ(platform::safeAcos(1.0000001f), 0.0f);
  EXPECT_FALSE(std::isnan(platform::safeAsin(-1.0000001f)));
  EXPECT_EQ(platform::axisRotation(Vec3(0.0f), 45.0f), platform::identityRotation());
}

}  // namespace
