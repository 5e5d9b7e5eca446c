// The ball once it is out, before its restart is set up: who restarts is settled by the touch
// before it went out, and nobody may make it his.
#include <gtest/gtest.h>

#include <string>

#include "match/pitch_triggers.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;
using platform::Vec3;

// States compare by name, so that a failure says which.
std::string named(InGameState state) {
  return game::toString(state);
}

// A home and an away footballer by the near touchline at the away end, the lines the ball
// goes out over, and the away keeper with his goal-kick spot.
class DeadBallTest : public testing_support::MatchFixture {
 protected:
  DeadBallTest()
      : home(addPlayer("home", true, {28.0f, 0.0f, 40.0f})),
        away(addPlayer("away", false, {29.0f, 0.0f, 42.0f})) {
    touchline = &spawn("touchline").addComponent<game::Banda_Script>();
    platform::SceneObject& line = spawn("goal line", "Corner_Oponent");
    goalLine = &line.addComponent<game::Corner_Script>();
    goalLine->downPosition = &spawn("corner down");
    goalLine->downPosition->transform().setPosition({-31.5f, 0.22f, 49.5f});
    goalLine->upPosition = &spawn("corner up");
    goalLine->upPosition->transform().setPosition({31.5f, 0.22f, 49.5f});
    platform::SceneObject& area = spawn("area");
    area.transform().setPosition({0.0f, 1.0f, 41.75f});
    auto& box = area.addComponent<platform::BoxCollider>();
    box.setSize({40.0f, 2.0f, 16.5f});
    box.setTrigger(true);
    goalLine->area = &area;
    platform::SceneObject& spot = spawn("goal kick spot");
    spot.transform().setPosition({0.0f, 0.22f, 44.5f});
    spot.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    goalLine->punto_saque_puerta = &spot;
    goalLine->goalKeeper = &addKeeper(false, {0.0f, 0.0f, 49.0f}).object();
  }
  // The ball crosses `line` where it lies, as the physics step reports it.
  void goesOver(platform::Component& line) {
    platform::ComponentHooks::triggerEnter(
        line, *ball().object().getComponent<platform::SphereCollider>());
  }
  // The ball rolls into `who`'s feet.
  void rollsInto(game::Player_Script& who) {
    const platform::Transform& t = who.transform();
    placeBall(t.position() + t.forward() * 0.5f + Vec3(0.0f, 0.22f, 0.0f));
    touchBall(who);
  }

  game::Player_Script& home;
  game::Player_Script& away;
  game::Banda_Script* touchline = nullptr;
  game::Corner_Script* goalLine = nullptr;
};

struct DecisionCase {
  const char* what;
  bool overTheTouchline;  // else over the away goal line, beside the goal
  bool homeTouchedLast;
  InGameState restart;  // what the referee sets up two seconds later
  bool homeTakes;
};
void PrintTo(const DecisionCase& c, std::ostream* out) {
  *out << c.what;
}

class RestartDecision : public DeadBallTest, public ::testing::WithParamInterface<DecisionCase> {};

// The other side touches the ball in the two seconds before the restart is set up: the
// restart is still the one its last touch before it went out called for.
TEST_P(RestartDecision, IsSettledByTheTouchBeforeTheBallWentOut) {
  const DecisionCase& c = GetParam();
  kickOffWithoutLocks();
  game::Player_Script& before = c.homeTouchedLast ? home : away;
  game::Player_Script& after = c.homeTouchedLast ? away : home;
  rollsInto(before);
  ball().owner.reset();
  ASSERT_EQ(referee().lastTouched, &before.object());
  placeBall(c.overTheTouchline ? Vec3(32.5f, 0.22f, 41.0f) : Vec3(20.0f, 0.22f, 50.5f));
  goesOver(c.overTheTouchline ? static_cast<platform::Component&>(*touchline) : *goalLine);
  const InGameState called = c.overTheTouchline ? InGameState::SAQUE_BANDA : InGameState::CORNER;
  ASSERT_EQ(named(referee().state), named(called));

  stepSeconds(1.0);
  rollsInto(after);
  ASSERT_EQ(referee().lastTouched, &after.object());  // a touch, but too late to count
  for (int frame = 0; frame < 120 && referee().state == called; ++frame)
    step();
  EXPECT_EQ(named(referee().state), named(c.restart));
  if (c.restart != InGameState::SAQUE_PUERTA) {
    const platform::SceneObject* taker = referee().candidateTosaqueBanda.get();
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker, c.homeTakes ? &home.object() : &away.object());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, RestartDecision,
    ::testing::Values(
        DecisionCase{"ThrowInAgainstHome", true, true, InGameState::SAQUE_BANDA_APUNTANDO, false},
        DecisionCase{"ThrowInAgainstAway", true, false, InGameState::SAQUE_BANDA_APUNTANDO, true},
        DecisionCase{"CornerOffADefender", false, false, InGameState::CORNER_APUNTANDO, true},
        DecisionCase{"GoalKickOffAnAttacker", false, true, InGameState::SAQUE_PUERTA, false}),
    [](const auto& info) { return std::string(info.param.what); });

class DeadBall : public DeadBallTest, public ::testing::WithParamInterface<InGameState> {};

// It may still roll into footballers of either side, but until the restart is set up
// nobody takes it: the same touch in open play makes it his.
TEST_P(DeadBall, NobodyTakesTheBallBeforeItsRestartIsSetUp) {
  kickOffWithoutLocks();
  rollsInto(home);
  ASSERT_EQ(ball().owner, &home.object()) << "a touch in open play takes it";
  ball().owner.reset();
  referee().stopPlay(GetParam());
  for (int frame = 0; frame < 115; ++frame) {
    rollsInto(frame % 2 ? home : away);
    ASSERT_FALSE(ball().owner) << "taken " << frame << " frames after the call";
    step();
    ASSERT_FALSE(ball().owner) << "taken " << frame << " frames after the call";
  }
  EXPECT_EQ(named(referee().state), named(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Stops, DeadBall,
                         ::testing::Values(InGameState::SAQUE_BANDA, InGameState::CORNER,
                                           InGameState::GOAL),
                         [](const auto& info) { return std::string(game::toString(info.param)); });

}  // namespace
