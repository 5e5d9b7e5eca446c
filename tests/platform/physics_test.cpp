// Bodies, colliders and triggers stepped in the fixed step, with a recording listener
// that checks enter, stay and exit come in order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/segment_box.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::Vec3;

// Records "enter other", "stay other", "exit other" and "contact other" lines.
class Listener : public platform::Component {
 public:
  // Lines in the order the callbacks came, with back-to-back repeats folded into one by note().
  std::vector<std::string> events;
  int contactStays = 0;
  // Overwritten by each contact, so it holds the body from the latest one. Tests compare it as a
  // pointer.
  platform::RigidBody* lastOtherBody = nullptr;

 protected:
  void onTriggerEnter(platform::Collider& other) override { note("enter", other.object()); }
  void onTriggerStay(platform::Collider& other) override { note("stay", other.object()); }
  void onTriggerExit(platform::Collider& other) override { note("exit", other.object()); }
  void onContactStay(const platform::Contact& contact) override {
    ++contactStays;
    lastOtherBody = contact.otherBody;
  }

 private:
  void note(const char* what, platform::SceneObject& other) {
    // Stay comes again step after step while two colliders overlap, so a line equal to the last
    // one is dropped. Tests can then compare whole lists without knowing how many steps the
    // overlap lasted. A line that returns after a different one is still recorded.
    if (events.empty() || events.back() != std::string(what) + " " + other.name())
      events.push_back(std::string(what) + " " + other.name());
  }
};

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  // Runs before each test body, so the ground is in the world from the start and is part of the
  // object count checked in the deactivation test.
  PhysicsTest() { spawn("ground").addComponent<platform::GroundPlane>(); }

  // The radius of 0.5 is what the tests' heights rest on: a ball lying on the ground has its
  // centre at y = 0.5. The object's name, "ball", is the one that turns up in the Listener's
  // lines.
  platform::RigidBody& makeBall(Vec3 at, float mass = 1.0f) {
    platform::SceneObject& ball = spawn("ball", "Ball");
    ball.transform().setPosition(at);
    ball.addComponent<platform::SphereCollider>().setRadius(0.5f);
    platform::RigidBody& body = ball.addComponent<platform::RigidBody>();
    body.setMass(mass);
    return body;
  }

  // The size is given in full edge lengths, so a depth of 1 centred on z = 0 reaches from -0.5 to
  // 0.5. The volume gets a collider but no rigid body. The object is returned so that a test can
  // add its listener or move it.
  platform::SceneObject& makeTrigger(const char* name, Vec3 at, Vec3 size) {
    platform::SceneObject& volume = spawn(name);
    volume.transform().setPosition(at);
    auto& box = volume.addComponent<platform::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return volume;
  }

  // One fixed step per call: frames of exactly the fixed step.
  void fixedSteps(int count) {
    // Passing the fixed step itself as the frame time ties the number of steps to the number of
    // calls. The force and drag tests need that, as their expected speeds are worked out for an
    // exact count of steps.
    for (int i = 0; i < count; ++i)
      engine().runFrame(engine().time().fixedStep());
  }
};

TEST_F(PhysicsTest, ABallDroppedOnTheGroundComesToRest) {
  platform::RigidBody& ball = makeBall({0.0f, 3.0f, 0.0f});
  // Looked at twice: once while the ball is still on its way down, and again after enough time to
  // land and settle.
  stepSeconds(0.3);
  EXPECT_LT(ball.position().y, 3.0f);
  EXPECT_LT(ball.velocity().y, 0.0f);
  stepSeconds(3.0);
  // Rest means the centre is one radius, 0.5, above the ground at y = 0. The tolerances leave room
  // for the small sinking and jitter of a contact solver.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_LT(platform::length(ball.velocity()), 0.05f);
}

TEST_F(PhysicsTest, AForceActsOverOneStepAndAnImpulseAtOnce) {
  platform::RigidBody& ball = makeBall({0.0f, 5.0f, 0.0f}, 2.0f);
  // Without gravity the velocity changes only through what the test applies.
  ball.setUseGravity(false);
  fixedSteps(1);
  ball.addForce({100.0f, 0.0f, 0.0f});
  fixedSteps(1);
  // Force times step over mass: 100 * 0.02 / 2 = 1 unit a second. Were the force kept after its
  // step, the next check would read 2.
  EXPECT_NEAR(ball.velocity().x, 100.0f * 0.02f / 2.0f, 1e-4f);
  fixedSteps(1);
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-4f);  // applied once only

  ball.addForce({0.0f, 0.0f, 6.0f}, platform::ForceMode::Impulse);
  // An impulse is divided by the mass alone, 6 / 2 = 3, and shows in the velocity without a step
  // in between.
  EXPECT_NEAR(ball.velocity().z, 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, DragDividesTheSpeedByOnePlusDragTimesStepEachStep) {
  platform::RigidBody& ball = makeBall({0.0f, 5.0f, 0.0f});
  ball.setUseGravity(false);
  ball.setDrag(3.0f);
  ball.setVelocity({10.0f, 0.0f, 0.0f});
  fixedSteps(1);
  // 10 / 1.06 is about 9.4340. Multiplying by 1 - 0.06 would give 9.4 and an exponential decay
  // about 9.4176, so the tolerance tells the three formulas apart.
  EXPECT_NEAR(ball.velocity().x, 10.0f / (1.0f + 3.0f * 0.02f), 1e-4f);
  fixedSteps(1);
  // The second step divides the already slowed speed again: 10 / 1.06² is about 8.9000.
  EXPECT_NEAR(ball.velocity().x, 10.0f / std::pow(1.0f + 3.0f * 0.02f, 2.0f), 1e-4f);
}

TEST_F(PhysicsTest, AKinematicBallFollowsItsTransformAndFallsFromRestWhenReleased) {
  platform::RigidBody& ball = makeBall({0.0f, 2.0f, 0.0f});
  ball.setVelocity({5.0f, 0.0f, 0.0f});
  ball.setKinematic(true);
  // Turning kinematic drops the velocity of 5 set just above, at once and without a step.
  EXPECT_EQ(ball.velocity(), Vec3(0.0f));
  stepSeconds(1.0);
  // Compared exactly: a kinematic body is not integrated, so a second under gravity must not shift
  // it even by a rounding error.
  EXPECT_EQ(ball.position(), Vec3(0.0f, 2.0f, 0.0f));
  ball.setPosition({1.0f, 2.5f, 0.0f});
  stepSeconds(0.5);
  EXPECT_EQ(ball.position(), Vec3(1.0f, 2.5f, 0.0f));
  // Had this force been stored for later, the first step after the release would add 1000 * 0.02 /
  // 1 = 20 units a second upwards, and the ball would rise above 2.5 instead of falling.
  ball.addForce({0.0f, 1000.0f, 0.0f});  // ignored while kinematic

  ball.setKinematic(false);
  fixedSteps(5);
  EXPECT_LT(ball.position().y, 2.5f);
  // The old sideways speed must not come back either: five steps at 5 units a second would carry
  // the ball to x = 1.5.
  EXPECT_NEAR(ball.position().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, AKinematicCapsuleMovedThroughTheBallPushesItAndReportsContact) {
  platform::RigidBody& ball = makeBall({0.0f, 0.5f, 3.0f});
  platform::SceneObject& player = spawn("player");
  player.transform().setPosition({0.0f, 1.0f, 0.0f});
  player.addComponent<platform::CapsuleCollider>().setRadius(0.4f);
  // Kinematic, so the transform drives the body and the ball cannot push the player back.
  player.addComponent<platform::RigidBody>().setKinematic(true);
  Listener& playerSide = player.addComponent<Listener>();
  Listener& ballSide = ball.object().addComponent<Listener>();

  // Walk the player forward at 5 units a second for two seconds.
  for (int frame = 0; frame < 120; ++frame) {
    // 120 frames of 5 / 60 take the player 10 units, from z = 0 to z = 10, well past the ball's
    // start at z = 3. The ball can only end up ahead if it was pushed along.
    player.transform().setPosition(player.transform().position() + Vec3(0.0f, 0.0f, 5.0f / 60.0f));
    step();
  }
  EXPECT_GT(ball.position().z, player.transform().position().z);
  EXPECT_GT(playerSide.contactStays, 0);
  EXPECT_GT(ballSide.contactStays, 0);
  // Each side is told of the other's body, so the player's listener must hold the ball's and not
  // its own.
  EXPECT_EQ(playerSide.lastOtherBody, &ball);
}

TEST_F(PhysicsTest, TriggersReportEnterThenStayThenExitOnBothSides) {
  platform::RigidBody& ball = makeBall({0.0f, 0.5f, -3.0f});
  // Keeps the ball at its height and leaves nothing but the trigger that could change its speed.
  ball.setUseGravity(false);
  Listener& volumeSide =
      makeTrigger("line", {0.0f, 0.5f, 0.0f}, {4.0f, 2.0f, 1.0f}).addComponent<Listener>();
  Listener& ballSide = ball.object().addComponent<Listener>();
  // In two seconds the ball covers 12 units, from z = -3 to about z = 9. With its radius it
  // overlaps the volume while z is between -1 and 1, a third of a second or some 17 fixed steps,
  // so the stays are many before folding.
  ball.setVelocity({0.0f, 0.0f, 6.0f});
  stepSeconds(2.0);
  EXPECT_EQ(volumeSide.events, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));
  EXPECT_EQ(ballSide.events, (std::vector<std::string>{"enter line", "stay line", "exit line"}));
  // The trigger pushed nothing.
  EXPECT_NEAR(ball.velocity().z, 6.0f, 1e-3f);
}

TEST_F(PhysicsTest, DeactivatingAnObjectEndsItsContactsWithoutStaleReports) {
  platform::RigidBody& ball = makeBall({0.0f, 0.5f, 0.0f});
  ball.setUseGravity(false);
  Listener& volumeSide =
      makeTrigger("goal", {0.0f, 0.5f, 0.0f}, {4.0f, 2.0f, 4.0f}).addComponent<Listener>();
  stepSeconds(0.2);
  ASSERT_EQ(volumeSide.events, (std::vector<std::string>{"enter ball", "stay ball"}));

  ball.object().setActive(false);
  stepSeconds(0.2);
  // Still two lines: the ball vanished from the simulation without an exit being reported to the
  // volume.
  EXPECT_EQ(volumeSide.events.size(), 2u);

  ball.object().setActive(true);
  stepSeconds(0.2);
  EXPECT_EQ(volumeSide.events.back(), "stay ball");
  // Coming back counts as a new meeting, so the third line is an enter again and not a continued
  // stay.
  EXPECT_EQ(volumeSide.events[2], "enter ball");

  world().destroy(ball.object());
  stepSeconds(0.2);
  // Enter, stay, enter, stay. Destroying the ball adds no exit, just as deactivating it did not.
  EXPECT_EQ(volumeSide.events.size(), 4u);
  EXPECT_EQ(engine().physics().objectCount(), 2u);  // ground and goal
}

TEST_F(PhysicsTest, AMovedTriggerReportsWhereItIsNowAlsoWhenItsParentMoved) {
  platform::RigidBody& ball = makeBall({0.0f, 0.5f, 0.0f});
  ball.setUseGravity(false);
  platform::SceneObject& volume = makeTrigger("goal", {0.0f, 0.5f, 10.0f}, {2.0f, 2.0f, 2.0f});
  Listener& volumeSide = volume.addComponent<Listener>();
  stepSeconds(0.2);
  // The volume reaches down to z = 9 and the ball up to z = 0.5, so nothing can have been reported
  // yet.
  EXPECT_TRUE(volumeSide.events.empty());
  volume.transform().setPosition({0.0f, 0.5f, 0.0f});
  stepSeconds(0.2);
  ASSERT_EQ(volumeSide.events, (std::vector<std::string>{"enter ball", "stay ball"}));
  // Moved through its parent this time.
  platform::SceneObject& holder = spawn("holder");
  volume.setParent(&holder);
  // Only the holder's transform is written here. The volume's own local values stay as they are,
  // so the exit depends on the collider following its world position through the parent.
  holder.transform().setPosition({0.0f, 0.0f, -10.0f});
  stepSeconds(0.2);
  EXPECT_EQ(volumeSide.events.back(), "exit ball");
}

TEST_F(PhysicsTest, ATriggerDoesNotReportFixedGeometry) {
  Listener& volumeSide =
      makeTrigger("area", {0.0f, 0.0f, 0.0f}, {10.0f, 2.0f, 10.0f}).addComponent<Listener>();
  // A collider without a rigid body, standing inside the area. The area has no body either, and
  // such a pair must bring no events.
  spawn("post").addComponent<platform::BoxCollider>();
  stepSeconds(0.2);
  EXPECT_TRUE(volumeSide.events.empty());
}

// Where the other collider's object stood when it entered and when it left.
class Crossing : public platform::Component {
 public:
  // Both lists are filled from inside the callbacks, so they hold the position the object had in
  // the step that reported the crossing.
  std::vector<float> enteredAt;
  std::vector<float> leftAt;

 protected:
  void onTriggerEnter(platform::Collider& other) override {
    enteredAt.push_back(other.transform().position().x);
  }
  void onTriggerExit(platform::Collider& other) override {
    leftAt.push_back(other.transform().position().x);
  }
};

TEST_F(PhysicsTest, FootballersAndABallEnterAndLeaveABoxWhereTheirSurfacesMeetIt) {
  // A box 4 wide under a half-turned parent, as the pitch's far end is; Bullet rounds its
  // edges by 0.04, which the capsules' straight sides do not reach here.
  platform::SceneObject& end = spawn("end");
  // A half turn about y swaps the box's two ends in x, and as the box is symmetrical its edges
  // stay at x = ±2.
  end.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  platform::SceneObject& area = makeTrigger("area", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 2.0f});
  area.setParent(&end, false);
  // Parenting with false does not keep the world position, so the local one is set afterwards to
  // fix where the area stands.
  area.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  Crossing& crossing = area.addComponent<Crossing>();
  // A footballer's body (its capsule lifted by a centre offset) and a plain capsule.
  std::vector<platform::SceneObject*> walkers;
  for (bool lifted : {true, false}) {
    platform::SceneObject& walker = spawn(lifted ? "keeper" : "player");
    auto& capsule = walker.addComponent<platform::CapsuleCollider>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    // The lifted capsule is centred 0.9 above its object. With the object at y = 0 below, and the
    // plain capsule's object at y = 0.9, both shapes cover the same space and must cross at the
    // same x.
    if (lifted) capsule.setCenter({0.0f, 0.9f, 0.0f});
    walker.addComponent<platform::RigidBody>().setKinematic(true);
    walkers.push_back(&walker);
  }
  platform::SceneObject& ball = spawn("ball");
  ball.addComponent<platform::SphereCollider>().setRadius(0.35f);
  ball.addComponent<platform::RigidBody>().setKinematic(true);
  walkers.push_back(&ball);
  // Touching is within 0.01: the surfaces are 0.03 apart at x = ±2.38 and overlap by
  // 0.01 at ±2.34.
  for (int step = 0; step <= 201; ++step) {
    // Worked out from the step number, not summed up, so rounding does not build up over the walk
    // from -4.02 to 4.02.
    const float x = -4.02f + 0.04f * static_cast<float>(step);
    walkers[0]->transform().setPosition({x, 0.0f, 0.0f});
    walkers[1]->transform().setPosition({x, 0.9f, 0.0f});
    walkers[2]->transform().setPosition({x, 1.0f, 0.0f});
    fixedSteps(1);
  }
  ASSERT_EQ(crossing.enteredAt.size(), 3u);
  ASSERT_EQ(crossing.leftAt.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Surfaces meet at 2 + 0.35 = 2.35. Step 41 is at -2.38, still outside, and step 42 at -2.34
    // is the first to touch.
    EXPECT_NEAR(crossing.enteredAt[i], -2.34f, 1e-4f);
    // On the way out 2.34 still overlaps, so the exit comes one step later, at 2.38. The two
    // values are therefore not mirror images.
    EXPECT_NEAR(crossing.leftAt[i], 2.38f, 1e-4f);
  }
}

TEST(SegmentToBox, DistancesFromAcrossAlongAndBesideTheBox) {
  struct Case {
    Vec3 from, to;
    float distance;
  };
  // Half extents of a box centred on the origin, so it spans ±2 in x and ±1 in y and z.
  const Vec3 half{2.0f, 1.0f, 1.0f};
  // Expected values follow from how far the nearest point lies beyond the half extents: (3, 3, 2)
  // is 1, 2 and 1 outside, which gives the root of 6. In the last case the line x + z = 4 passes
  // the edge at x = 2, z = 1, a distance of 1 / √2.
  const Case cases[] = {
      {{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f},            // straight through
      {{0.5f, 0.2f, 0.0f}, {0.6f, 0.3f, 0.1f}, 0.0f},             // wholly inside
      {{-5.0f, 3.0f, 0.0f}, {5.0f, 3.0f, 0.0f}, 2.0f},            // along a face, above it
      {{3.0f, -4.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 1.0f},            // upright, beside an end
      {{3.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, std::sqrt(2.0f)},  // a point off an edge
      {{3.0f, 3.0f, 2.0f}, {6.0f, 3.0f, 2.0f}, std::sqrt(6.0f)},  // nearest at its end
      {{-4.0f, 0.0f, 4.0f}, {4.0f, 0.0f, -2.0f}, 0.0f},           // diagonally through
      {{-4.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, 0.0f},            // ends on the face
      {{0.0f, 0.0f, 4.0f}, {4.0f, 0.0f, 0.0f}, std::sqrt(0.5f)},  // passes an edge
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(platform::segmentToBoxDistance(c.from, c.to, half), c.distance, 1e-5f)
        << c.from.x << "," << c.from.y << "," << c.from.z << " to " << c.to.x << "," << c.to.y
        << "," << c.to.z;
    // The same segment the other way round must give the same distance, whichever end is nearest.
    EXPECT_NEAR(platform::segmentToBoxDistance(c.to, c.from, half), c.distance, 1e-5f);
  }
}

TEST_F(PhysicsTest, CapsuleAxisAndBoxBoundsFollowTheirObject) {
  platform::SceneObject& keeper = spawn("keeper");
  auto& capsule = keeper.addComponent<platform::CapsuleCollider>();
  capsule.setRadius(0.5f);
  capsule.setHeight(2.0f);
  // The height includes the round ends: 2 in all, not 2 plus twice the radius.
  EXPECT_NEAR(capsule.bounds().size().y, 2.0f, 1e-5f);
  capsule.setDirection(platform::CapsuleCollider::AlongX);
  EXPECT_NEAR(capsule.bounds().size().x, 2.0f, 1e-5f);
  // Lying along x, the capsule is only as tall as its diameter, 2 * 0.5 = 1. No step has run, so
  // the bounds must follow the new direction on their own.
  EXPECT_NEAR(capsule.bounds().size().y, 1.0f, 1e-5f);

  platform::SceneObject& area = spawn("area");
  area.transform().setPosition({0.0f, 0.0f, 40.0f});
  area.transform().setLocalScale({2.0f, 1.0f, 1.0f});
  auto& box = area.addComponent<platform::BoxCollider>();
  box.setSize({10.0f, 2.0f, 6.0f});
  const platform::Bounds bounds = box.bounds();
  // The object's scale counts: 10 * 2 / 2 = 10 to either side in x. In z the unscaled half size of
  // 3 is added to the position, 40 + 3 = 43.
  EXPECT_NEAR(bounds.min.x, -10.0f, 1e-4f);
  EXPECT_NEAR(bounds.max.z, 43.0f, 1e-4f);
}

}  // namespace
