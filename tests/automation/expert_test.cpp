// The expert in the real match, headless: when he shoots, and how he takes his own
// throw-ins and corners.
#include <gtest/gtest.h>

#include "automation/expert.h"
#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "players/player_script.h"

namespace {

using automation::Expert;
using game::InGameState;
using platform::Vec3;

class ExpertTest : public testing_support::GameFixture {
 protected:
  ExpertTest() : GameFixture(7) { content::startAt(engine(), "match", {1, 1}); }

  void play(Expert& expert, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      expert.beforeFrame(engine());
      step();
    }
  }
  // He plays until the referee is in `state` (at most `seconds`); true when it came.
  bool playUntil(Expert& expert, InGameState state, double seconds) {
    for (int frame = 0; frame < seconds * 60 && referee().state != state; ++frame)
      play(expert);
    return referee().state == state;
  }
  void openPlay(Expert& expert) {
    for (int frame = 0; frame < 60 * 20 && !(inOpenPlay() && ball().inputPlayer); ++frame)
      play(expert);
    ASSERT_TRUE(inOpenPlay() && ball().inputPlayer) << "no open play";
  }
  bool inOpenPlay() {
    return screen() == game::SCREEN_NAME::GAME_PLAY && referee().state == InGameState::PLAYING;
  }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }
  game::InGameState_Script& referee() { return *game::referee(engine()); }
  void rollBall(Vec3 at, Vec3 velocity) {
    ball().owner.reset();
    platform::RigidBody& body = *ball().body();
    body.setKinematic(false);
    body.setPosition(at);
    body.setVelocity(velocity);
  }
  bool shootHeld() { return input().keyHeld(platform::Key::LeftControl); }
};

TEST_F(ExpertTest, WithTheBallHeShootsInRangeFacingTheGoalOrRightInFrontOfItWhateverHisFacing) {
  {
    Expert warmUp(false);
    openPlay(warmUp);
  }
  struct Case {
    const char* what;
    Vec3 at;
    Vec3 facing;  // a point he looks at
    bool shoots;
  };
  const Vec3 goal(0.0f, 0.34f, 50.0f);
  const Case cases[] = {
      {"60 out, facing the goal", {0, 0.34f, -10}, goal, false},
      {"20 out, facing the goal", {0, 0.34f, 30}, goal, false},
      {"13 out, facing the goal", {0, 0.34f, 37}, goal, true},
      {"13 out, facing the touchline", {0, 0.34f, 37}, {40, 0.34f, 37}, false},
      {"10 out, facing half-way to the corner", {0, 0.34f, 40}, {10, 0.34f, 50}, false},
      {"5 out, facing the touchline", {0, 0.34f, 45}, {40, 0.34f, 45}, true},
  };
  for (const Case& c : cases) {
    const game::Player_Script* me = game::footballer(ball().inputPlayer);
    ASSERT_TRUE(me) << c.what;
    platform::Transform& feet = me->object().transform();
    feet.setPosition(c.at);
    feet.lookAt(c.facing);
    ball().owner = &me->object();
    Expert expert(false);
    expert.beforeFrame(engine());
    EXPECT_EQ(shootHeld(), c.shoots) << c.what;
    // Each case from a fresh press: the ball loose again and the key let go.
    if (shootHeld()) input().releaseKey(platform::Key::LeftControl);
    rollBall(c.at + Vec3(0, 0.22f, 0), Vec3(0.0f));
    step();
  }
}

TEST_F(ExpertTest, HeTakesHisOwnThrowInAndThenHisCornerEachAfterAMomentsAim) {
  Expert expert(false);
  openPlay(expert);
  platform::SceneObject* opponent = referee().awayPlayers().front().get();
  ASSERT_TRUE(opponent);
  struct Case {
    const char* what;
    Vec3 from, velocity;
    InGameState aiming;
  };
  // The opponents touched it last; each ball runs out at once. One expert for both: a wait
  // spent on the first is not carried over to the second.
  for (const Case& c :
       {Case{"throw-in", {31, 0.56f, -8}, {12, 0, 0}, InGameState::SAQUE_BANDA_APUNTANDO},
        Case{"corner", {20, 0.56f, 48}, {0, 0, 12}, InGameState::CORNER_APUNTANDO}}) {
    ASSERT_TRUE(playUntil(expert, InGameState::PLAYING, 10.0)) << c.what;
    referee().lastTouched = opponent;
    rollBall(c.from, c.velocity);
    ASSERT_TRUE(playUntil(expert, c.aiming, 6.0)) << c.what;
    const platform::SceneObject* taker = referee().candidateTosaqueBanda.get();
    ASSERT_TRUE(taker && taker->hasTag(game::kHomeTeamTag)) << c.what;
    int frames = 0;
    for (; frames < 60 * 6 && referee().state == c.aiming; ++frames)
      play(expert);
    const double aimed = frames * kFrameTime;
    EXPECT_GE(aimed, 0.8) << c.what << ": he looks before he takes it";
    EXPECT_LE(aimed, 1.2) << c.what << ": he takes it, well before the taker plays it alone";
  }
}

}  // namespace
