// Bodies kept apart after everyone has moved: in open play no two closer than the gap, and
// nobody but its owner on the ball at his feet; a set piece's taker stays where he was put,
// and outside open play nobody is moved.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "players/body_spacing.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;
using game::Player_State;
using platform::Vec3;

// Puts bodies too close together, lets the spacing act for a frame or more, and compares where
// they end up. Tests add everyone first and then call start(), which notes the places, kicks off,
// holds all bodies still, puts them back and adds the spacing with its two gaps. States, ball
// owner and referee state that a test needs are set after start(), because it overwrites the
// players' states and begins open play. Gaps are measured on the ground, without height.
class BodySpacingTest : public testing_support::MatchFixture {
 protected:
  // Everyone stands where the test put him, and only the spacing moves anybody from there.
  void start(float minGap, float ballGap) {
    // Noted before the kick-off, which may move people, and put back after it, so the distances
    // written in the tests are the ones the spacing meets.
    std::vector<std::pair<platform::Transform*, Vec3>> placed;
    for (auto* p : world().findComponents<game::Player_Script>())
      placed.emplace_back(&p->transform(), p->transform().position());
    for (auto* k : world().findComponents<game::GoalKeeper_Script>())
      placed.emplace_back(&k->transform(), k->transform().position());
    kickOffWithoutLocks();
    for (auto* p : world().findComponents<game::Player_Script>()) {
      p->timeToBeSelectable = 100.0f;
      p->temporallyUnselectable = true;
      p->state = Player_State::RESTING;
    }
    for (auto* k : world().findComponents<game::GoalKeeper_Script>())
      k->state = game::GoalKeeper_State::SAQUE_PUERTA;
    for (auto& [transform, at] : placed)
      transform->setPosition(at);
    // A kinematic ball isn't moved by forces or by bumping into the bodies crowded around it.
    ballBody().setKinematic(true);
    auto& spacing = camera().addComponent<game::BodySpacing>();
    spacing.minGap = minGap;
    spacing.ballGap = ballGap;
  }
  static float gap(const platform::Component& a, const platform::Component& b) {
    const Vec3 d = a.transform().position() - b.transform().position();
    // Height is dropped, as bodies are to be kept apart on the ground.
    return platform::length(Vec3(d.x, 0.0f, d.z));
  }
};

TEST_F(BodySpacingTest, TwoBodiesTooCloseAreEasedApartEvenly) {
  game::Player_Script& home = addPlayer("home", true, {5.0f, 0.0f, 5.0f});
  game::Player_Script& away = addPlayer("away", false, {5.3f, 0.0f, 5.0f});
  game::GoalKeeper_Script& keeper = addKeeper(true, {-5.0f, 0.0f, -5.0f});
  game::Player_Script& striker = addPlayer("striker", false, {-5.0f, 0.0f, -4.6f});
  start(0.75f, 0.0f);
  step();
  EXPECT_NEAR(gap(home, away), 0.75f, 1e-4f);
  // The two are 0.3 apart with their middle at 5.15. Each ends half the gap from it, 0.375, so
  // both move by 0.225 and the middle stays put.
  EXPECT_NEAR(home.transform().position().x, 5.15f - 0.375f, 1e-4f);
  EXPECT_NEAR(away.transform().position().x, 5.15f + 0.375f, 1e-4f);
  EXPECT_NEAR(gap(keeper, striker), 0.75f, 1e-4f);  // keepers are bodies too
  EXPECT_NEAR(keeper.transform().position().z, -4.8f - 0.375f, 1e-4f);
}

TEST_F(BodySpacingTest, ACrowdOnOneSpotSpreadsUntilNobodyIsCloserThanTheGap) {
  std::vector<game::Player_Script*> crowd;
  for (int i = 0; i < 6; ++i)
    crowd.push_back(&addPlayer(("p" + std::to_string(i)).c_str(), i % 2 == 0,
                               {0.05f * static_cast<float>(i % 3), 0.0f, 0.0f}));
  start(0.75f, 0.0f);
  // Easing one pair apart can push either of them into a third body, so a crowd gets half a second
  // to settle, not one frame.
  stepSeconds(0.5);
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    for (std::size_t j = i + 1; j < crowd.size(); ++j)
      EXPECT_GT(gap(*crowd[i], *crowd[j]), 0.75f - 0.01f) << i << ", " << j;
  }
}

TEST_F(BodySpacingTest, NobodyButTheOwnerStandsOnTheBallAtHisFeet) {
  game::Player_Script& owner = addPlayer("owner", true, Vec3(0.0f));
  game::Player_Script& intruder = addPlayer("intruder", false, {0.2f, 0.0f, 0.7f});
  // With no gap between bodies, any movement comes from the ball's gap alone.
  start(0.0f, 1.0f);
  ball().owner = &owner.object();
  step();
  // Read after the step, since the ball is carried at its owner's feet and the distance counts
  // from where it ended up.
  const Vec3 ballAt = ball().transform().position();
  const Vec3 off = intruder.transform().position() - ballAt;
  EXPECT_NEAR(platform::length(Vec3(off.x, 0.0f, off.z)), 1.0f, 1e-4f);
  EXPECT_EQ(owner.transform().position(), Vec3(0.0f));  // nearer than the gap, but his
}

struct TakerCase {
  const char* name;
  Player_State taker;
  Player_State other;
  float takerMoves;
  float otherMoves;
};

class SetPieceTaker : public BodySpacingTest, public ::testing::WithParamInterface<TakerCase> {};

TEST_P(SetPieceTaker, IsNotPushedAndTheOtherGivesTheWholeGap) {
  const TakerCase c = GetParam();
  game::Player_Script& taker = addPlayer("taker", true, Vec3(0.0f));
  game::Player_Script& other = addPlayer("other", false, {0.25f, 0.0f, 0.0f});
  start(0.75f, 0.0f);
  // Set after start(), which puts everyone to rest.
  taker.state = c.taker;
  other.state = c.other;
  step();
  // The taker has the lower x and would be pushed towards -x, so the sign is turned to compare a
  // positive distance.
  EXPECT_NEAR(-taker.transform().position().x, c.takerMoves, 1e-4f);
  EXPECT_NEAR(other.transform().position().x - 0.25f, c.otherMoves, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Takers, SetPieceTaker,
    ::testing::Values(
        TakerCase{"ThrowIn", Player_State::SAQUE_BANDA, Player_State::RESTING, 0.0f, 0.5f},
        TakerCase{"Corner", Player_State::SAQUE_CORNER, Player_State::RESTING, 0.0f, 0.5f},
        TakerCase{"TwoTakers", Player_State::SAQUE_BANDA, Player_State::SAQUE_CORNER, 0.0f, 0.0f},
        TakerCase{"NoTaker", Player_State::RESTING, Player_State::RESTING, 0.25f, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodySpacingTest, TheTakerIsNotPushedOffTheBallEither) {
  game::Player_Script& owner = addPlayer("owner", false, Vec3(0.0f));
  // The owner faces -z with the ball in front of him, so the taker is well inside the ball's gap
  // of 1 and would be moved if he were an ordinary player.
  game::Player_Script& taker = addPlayer("taker", true, {0.0f, 0.0f, -0.9f});
  start(0.0f, 1.0f);
  taker.state = Player_State::SAQUE_BANDA;
  ball().owner = &owner.object();
  step();
  EXPECT_EQ(taker.transform().position(), Vec3(0.0f, 0.0f, -0.9f));
}

// The stops keep both gaps at working values, so the state alone holds the spacing back. The last
// case is open play with both gaps at zero, which turns it off.
struct StopCase {
  const char* name;
  InGameState state;
  float minGap;
  float ballGap;
};

class NobodyMoved : public BodySpacingTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NobodyMoved, OutsideOpenPlayOrWithNoGaps) {
  const StopCase c = GetParam();
  game::Player_Script& owner = addPlayer("owner", true, Vec3(0.0f));
  // About 0.67 from the owner, under the gap of 0.75, and close to the ball as well, so in open
  // play either rule would move him.
  game::Player_Script& close = addPlayer("close", false, {0.3f, 0.0f, 0.6f});
  start(c.minGap, c.ballGap);
  referee().state = c.state;
  referee().timeToChangeState = 100.0f;  // the stop's own work waits
  ball().owner = &owner.object();
  step();
  EXPECT_EQ(owner.transform().position(), Vec3(0.0f));
  // Compared exactly, without tolerance: nobody may be shifted even slightly.
  EXPECT_EQ(close.transform().position(), Vec3(0.3f, 0.0f, 0.6f));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, NobodyMoved,
    ::testing::Values(StopCase{"KickOff", InGameState::KICK_OFF, 0.75f, 1.0f},
                      StopCase{"Goal", InGameState::GOAL, 0.75f, 1.0f},
                      StopCase{"ThrowIn", InGameState::SAQUE_BANDA_APUNTANDO, 0.75f, 1.0f},
                      StopCase{"Corner", InGameState::CORNER_SACANDO, 0.75f, 1.0f},
                      StopCase{"GoalKick", InGameState::SAQUE_PUERTA, 0.75f, 1.0f},
                      StopCase{"NoGaps", InGameState::PLAYING, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
