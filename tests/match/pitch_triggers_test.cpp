// The pitch volumes: throw-ins and goal-line decisions start only in open play, goals
// count once, the match ends at three, the net bulges, a keeper leaving his area goes home.
#include <gtest/gtest.h>

#include "match/goal_banner.h"
#include "match/pitch_triggers.h"
#include "platform/audio/audio.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;
using game::Player_State;
using game::SCREEN_NAME;
using platform::Vec3;

// An end screen that counts its showings: each one stores the result and asks for an advert.
class CountedScreen : public game::UIScreen {
 public:
  // Public so that showings() can read it. It counts enablings, so a screen switched on twice
  // shows up as 2 even if the current screen looks right.
  int shown = 0;

 protected:
  void onEnabled() override { ++shown; }
};

// A pitch in the middle of a match, with a game manager and three counted end screens. Tests fire
// the volumes' trigger hooks by hand through enter(), then step time only where a delay matters.
class PitchTriggersTest : public testing_support::MatchFixture {
 protected:
  PitchTriggersTest() {
    // The status must be GAME_PLAY for goals to count; one test sets BEGIN to show that they then
    // do not.
    spawn("manager").addComponent<game::GameManager>().gameStatus = game::GAME_STATUS::GAME_PLAY;
    ui = &spawn("ui").addComponent<game::UIManager>();
    for (SCREEN_NAME name :
         {SCREEN_NAME::GAME_OVER, SCREEN_NAME::LEVEL_COMPLETE, SCREEN_NAME::SELECTION_MENU}) {
      platform::SceneObject& screen = spawn(game::toString(name));
      // Switched off before the counting component is added, so that building the screen is not
      // taken for a showing and `shown` starts from 0.
      screen.setActive(false);
      auto& component = screen.addComponent<CountedScreen>();
      component.Name = name;
      ui->UI_LIST.emplace_back(&component);
    }
  }
  // The cast is unchecked: ask only for the three names registered in the constructor, whose
  // components are all CountedScreen.
  int showings(SCREEN_NAME name) { return static_cast<CountedScreen*>(ui->screen(name))->shown; }
  // The ball rolls into `goal` in open play, as often as asked.
  void score(game::Goal_Script& goal, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // A goal leaves the referee in GOAL, where a further entry is not scored. Without this reset
      // a second pass of the loop would test the pause and not a new goal.
      referee().state = InGameState::PLAYING;
      enter(goal, ballCollider());
    }
  }
  platform::Collider& ballCollider() {
    return *ball().object().getComponent<platform::SphereCollider>();
  }
  // Calls the hook directly, with no physics step, so the ball need not lie inside the volume.
  // Place it first only where the script reads its position.
  void enter(platform::Component& volume, platform::Collider& who) {
    platform::ComponentHooks::triggerEnter(volume, who);
  }
  // The object must already carry a collider, since the result is dereferenced unchecked.
  platform::Collider& colliderOf(platform::Component& c) {
    return *c.object().getComponent<platform::Collider>();
  }
  game::GameManager& manager() { return *game::GameManager::Instance(engine()); }

  // A goal volume guarded by a keeper of the given tag.
  game::Goal_Script& makeGoal(const char* keeperTag) {
    // The tag says whose goal it is: a ball past "GoalKeeper_Oponent" raises score_Player, one
    // past "GoalKeeper" raises score_Opponent.
    platform::SceneObject& keeper = spawn("keeper", keeperTag);
    keeper.addComponent<game::GoalKeeper_Script>();
    game::Goal_Script* goal = nullptr;
    build([&] {
      platform::SceneObject& object = spawn("goal");
      goal = &object.addComponent<game::Goal_Script>();
      goal->goalKeeper = &keeper;
      goal->ingame = &referee();
      // Each goal gets a banner of its own, hidden below, so that finding it active later proves
      // the goal showed it.
      goal->Goal_Image = &spawn("banner");
      goal->GoalSound = &object.addComponent<platform::AudioSource>();
      // A default clip is enough, as the tests read only how often the source was played.
      goal->GoalSound->clip = std::make_shared<platform::AudioClip>();
      goal->Goal_Image->setActive(false);
    });
    return *goal;
  }

  game::UIManager* ui = nullptr;
};

TEST_F(PitchTriggersTest, ABallOverATouchlineInOpenPlayStartsAThrowInAfterTwoSeconds) {
  auto& line = spawn("touchline").addComponent<game::Banda_Script>();
  game::Player_Script& owner = addPlayer("owner", true, {31.0f, 0.0f, 4.0f});
  kickOffWithoutLocks();
  // The ball starts out owned so that the crossing can be seen to take it from him.
  ball().owner = &owner.object();
  placeBall({32.5f, 0.22f, 4.5f});
  enter(line, ballCollider());
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA);
  EXPECT_FLOAT_EQ(referee().timeToChangeState, 2.0f);
  EXPECT_EQ(referee().postionBanda, Vec3(32.5f, 0.22f, 4.5f));
  EXPECT_FALSE(ball().owner);

  // During the stop another crossing starts nothing.
  referee().postionBanda = Vec3(0.0f);
  enter(line, ballCollider());
  EXPECT_EQ(referee().postionBanda, Vec3(0.0f));
}

TEST_F(PitchTriggersTest, AFootballerWithoutTheBallIsTurnedBackButTheDribblerIsNot) {
  auto& line = spawn("touchline").addComponent<game::Banda_Script>();
  game::Player_Script& runner = addPlayer("runner", false, {31.0f, 0.0f, 4.0f});
  game::Player_Script& dribbler = addPlayer("dribbler", true, {31.0f, 0.0f, -4.0f});
  kickOffWithoutLocks();
  // Ownership of the ball is what spares the dribbler; both footballers stand equally near the
  // line and enter the same volume.
  ball().owner = &dribbler.object();
  enter(line, colliderOf(runner));
  enter(line, colliderOf(dribbler));
  EXPECT_EQ(runner.state, Player_State::GO_ORIGIN);
  EXPECT_TRUE(runner.temporallyUnselectable);
  EXPECT_FLOAT_EQ(runner.timeToBeSelectable, 0.5f);
  EXPECT_NE(dribbler.state, Player_State::GO_ORIGIN);
}

TEST_F(PitchTriggersTest, AGoalLineCrossingPicksTheNearerCornerSpotAndATieTheDownOne) {
  platform::SceneObject& down = spawn("down");
  platform::SceneObject& up = spawn("up");
  down.transform().setPosition({-31.5f, 0.22f, 49.5f});
  up.transform().setPosition({31.5f, 0.22f, 49.5f});
  platform::SceneObject& lineObject = spawn("goal line", "Corner_Oponent");
  auto& line = lineObject.addComponent<game::Corner_Script>();
  line.downPosition = &down;
  line.upPosition = &up;
  line.area = &spawn("area");
  line.punto_saque_puerta = &spawn("spot");
  line.goalKeeper = &spawn("keeper", "GoalKeeper_Oponent");
  kickOffWithoutLocks();
  // Both spots share one z, so x decides. At 10 the up spot is 21.5 away along x and the down spot
  // 41.5; -10 mirrors that; at 0 both are 31.5 away and down wins. The first entry spells out
  // std::pair to give the braced ones their type.
  for (auto [x, expected] : {std::pair{10.0f, &up}, {-10.0f, &down}, {0.0f, &down}}) {
    // The previous round left the referee in CORNER, and a crossing outside open play is ignored.
    referee().state = InGameState::PLAYING;
    placeBall({x, 0.22f, 50.3f});
    enter(line, ballCollider());
    EXPECT_EQ(referee().state, InGameState::CORNER);
    EXPECT_EQ(referee().cornerSource, expected) << x;
  }
  // The line also hands over its own object, area and keeper, which the referee keeps with the
  // corner call.
  EXPECT_EQ(referee().cornerTrigger, &lineObject);
  EXPECT_EQ(referee().areaCorner, line.area);
  EXPECT_EQ(referee().goalKeeper, line.goalKeeper);

  referee().state = InGameState::GOAL;
  // A value unlike the usual two seconds, so that a restarted delay would be noticed.
  referee().timeToChangeState = 1.0f;
  enter(line, ballCollider());
  EXPECT_EQ(referee().state, InGameState::GOAL);
  EXPECT_FLOAT_EQ(referee().timeToChangeState, 1.0f);
}

TEST_F(PitchTriggersTest, AGoalCountsOnceShowsTheBannerForThreeSecondsAndRestartsTheDelay) {
  game::Goal_Script& goal = makeGoal("GoalKeeper_Oponent");
  kickOffWithoutLocks();
  enter(goal, ballCollider());
  EXPECT_EQ(referee().score_Player, 1);
  EXPECT_EQ(referee().state, InGameState::GOAL);
  EXPECT_TRUE(goal.Goal_Image->activeSelf());
  EXPECT_EQ(goal.GoalSound->timesPlayed(), 1);
  // Conceding also puts the goal's own keeper into his goal-kick state.
  EXPECT_EQ(game::goalkeeper(goal.goalKeeper)->state, game::GoalKeeper_State::SAQUE_PUERTA);

  stepSeconds(1.0);
  enter(goal, ballCollider());  // in again during the pause
  EXPECT_EQ(referee().score_Player, 1);
  // The second entry adds no goal but does wind the delay back up to its full two seconds.
  EXPECT_FLOAT_EQ(referee().timeToChangeState, 2.0f);
  // Now 3.1 seconds after the goal but only 2.1 after the second entry: the banner is gone because
  // its three seconds run from the goal and are not extended.
  stepSeconds(2.1);
  EXPECT_FALSE(goal.Goal_Image->activeSelf());
}

TEST_F(PitchTriggersTest, TheThirdGoalEndsTheMatchAndTheAwayCountIsTestedFirst) {
  game::Goal_Script& homeGoal = makeGoal("GoalKeeper");
  kickOffWithoutLocks();
  // Set by hand so that the away goal makes it 3 - 3. Both sides then meet the limit, and
  // GAME_OVER shows which count is looked at first.
  referee().score_Player = 3;
  referee().score_Opponent = 2;
  enter(homeGoal, ballCollider());
  EXPECT_EQ(referee().score_Opponent, 3);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_OVER);
  // The result screen waits for kResultDelay; the extra 0.1 second carries the clock past it.
  stepSeconds(game::Goal_Script::kResultDelay + 0.1);
  EXPECT_EQ(ui->CurrentScreen(), game::SCREEN_NAME::GAME_OVER);
}

TEST_F(PitchTriggersTest, TheHomeTeamsThirdGoalCompletesTheLevel) {
  game::Goal_Script& awayGoal = makeGoal("GoalKeeper_Oponent");
  kickOffWithoutLocks();
  referee().score_Player = 2;
  referee().score_Opponent = 2;
  enter(awayGoal, ballCollider());
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  // The deciding goal's banner first, then the result.
  EXPECT_TRUE(awayGoal.Goal_Image->activeSelf());
  EXPECT_NE(ui->CurrentScreen(), game::SCREEN_NAME::LEVEL_COMPLETE);
  stepSeconds(game::Goal_Script::kResultDelay + 0.1);
  EXPECT_EQ(ui->CurrentScreen(), game::SCREEN_NAME::LEVEL_COMPLETE);
  EXPECT_TRUE(ui->screen(game::SCREEN_NAME::LEVEL_COMPLETE)->object().activeSelf());
}

TEST_F(PitchTriggersTest, AWonMatchStaysWonWhateverRollsIntoAGoalBehindTheEndScreen) {
  game::Goal_Script& awayGoal = makeGoal("GoalKeeper_Oponent");
  game::Goal_Script& homeGoal = makeGoal("GoalKeeper");
  kickOffWithoutLocks();
  referee().score_Player = 2;
  score(awayGoal);
  ASSERT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  stepSeconds(game::Goal_Script::kResultDelay + 0.1);
  ASSERT_EQ(showings(SCREEN_NAME::LEVEL_COMPLETE), 1);
  // Taken after the match is decided, so that any later cheer or groan from this goal shows as a
  // difference.
  const int soundsBefore = homeGoal.GoalSound->timesPlayed();

  // Three goals would be enough to lose a match still open, and each enters in open play, so only
  // the settled result can hold them off.
  score(homeGoal, 3);
  score(awayGoal, 2);
  stepSeconds(game::Goal_Script::kResultDelay + 0.1);
  EXPECT_EQ(referee().score_Player, 3);
  EXPECT_EQ(referee().score_Opponent, 0);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  EXPECT_EQ(ui->CurrentScreen(), SCREEN_NAME::LEVEL_COMPLETE);
  EXPECT_EQ(showings(SCREEN_NAME::LEVEL_COMPLETE), 1);
  EXPECT_EQ(showings(SCREEN_NAME::GAME_OVER), 0);
  EXPECT_EQ(homeGoal.GoalSound->timesPlayed(), soundsBefore);
  EXPECT_EQ(referee().state, InGameState::GOAL);  // play behind the screen still restarts
}

TEST_F(PitchTriggersTest, ALostMatchStaysLostAndShowsItsScreenOnce) {
  game::Goal_Script& homeGoal = makeGoal("GoalKeeper");
  kickOffWithoutLocks();
  referee().score_Opponent = 2;
  // The first entry makes it 3 and loses the match; the other four must neither count nor show the
  // screen again.
  score(homeGoal, 5);
  stepSeconds(game::Goal_Script::kResultDelay + 0.1);
  EXPECT_EQ(referee().score_Opponent, 3);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_OVER);
  EXPECT_EQ(showings(SCREEN_NAME::GAME_OVER), 1);
}

TEST_F(PitchTriggersTest, NoGoalCountsOnceTheClockHasRunOutOrOutsideAMatch) {
  game::Goal_Script& awayGoal = makeGoal("GoalKeeper_Oponent");
  auto& clock = spawn("clock").addComponent<game::Timer>();
  kickOffWithoutLocks();
  clock.RemainingTime = 1.0f;
  score(awayGoal);
  EXPECT_EQ(referee().score_Player, 1);
  clock.RemainingTime = 0.0f;  // the final whistle: the result is being settled
  score(awayGoal);
  EXPECT_EQ(referee().score_Player, 1);
  // Time is put back first, so that the status alone is left to refuse the goal.
  clock.RemainingTime = 120.0f;                     // extra time bought with a video
  manager().gameStatus = game::GAME_STATUS::BEGIN;  // the menus
  score(awayGoal);
  EXPECT_EQ(referee().score_Player, 1);
}

TEST_F(PitchTriggersTest, TheNetBulgesTowardANearBallOnItsSideAndSnapsBackElsewhere) {
  auto net = std::make_shared<platform::Mesh>();
  net->vertices = {{0, 1, 2}, {2, 1, 2}, {10, 1, 2}};
  // The normals point toward -z, which makes z below 2 the side where the ball pushes the net.
  net->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  game::Goal_Script* goal = nullptr;
  build([&] {
    platform::SceneObject& object = spawn("goal");
    auto& filter = object.addComponent<platform::MeshFilter>();
    filter.setSharedMesh(net);
    goal = &object.addComponent<game::Goal_Script>();
    goal->red = &filter;
  });
  kickOffWithoutLocks();
  placeBall({0.0f, 1.0f, 1.5f});
  // Starts below 3 so that the net's slowing of the ball can be seen in the drag.
  ballBody().setDrag(0.5f);
  platform::ComponentHooks::triggerStay(*goal, ballCollider());
  const auto& bulged = goal->red->mesh().vertices;
  // d = 0.5 from the first vertex: it moves by (0, 0, -0.5) / 0.6, past the ball.
  EXPECT_NEAR(bulged[0].z, 2.0f - 0.5f / 0.6f, 1e-4f);
  // The second vertex is sqrt(2² + 0.5²), about 2.06, from the ball, so it moves only 0.5 / 2.16,
  // about 0.23, to z = 1.77. The pull weakens with distance.
  EXPECT_NEAR(bulged[1].z, 2.0f - 0.5f / (std::sqrt(4.25f) + 0.1f), 1e-4f);
  EXPECT_EQ(bulged[2], Vec3(10, 1, 2));  // out of reach
  EXPECT_FLOAT_EQ(ballBody().drag(), 3.0f);

  placeBall({0.0f, 1.0f, 2.5f});  // behind the net: the rest shape comes back
  platform::ComponentHooks::triggerStay(*goal, ballCollider());
  EXPECT_EQ(goal->red->mesh().vertices, goal->restVertices());
}

TEST_F(PitchTriggersTest, AKeeperLeavingHisAreaGoesBackToHisSpot) {
  auto& area = spawn("area").addComponent<game::Area_Script>();
  game::GoalKeeper_Script& keeper = addKeeper(true, {0.0f, 0.0f, -45.0f});
  game::Player_Script& runner = addPlayer("runner", true, {0.0f, 0.0f, -30.0f});
  kickOffWithoutLocks();
  // Any state but GO_ORIGIN would do here, so that the change can be seen.
  keeper.state = game::GoalKeeper_State::STOLE_BALL;
  platform::ComponentHooks::triggerExit(area, colliderOf(keeper));
  // The same exit by an outfield player must leave him alone.
  platform::ComponentHooks::triggerExit(area, colliderOf(runner));
  EXPECT_EQ(keeper.state, game::GoalKeeper_State::GO_ORIGIN);
  EXPECT_NE(runner.state, Player_State::GO_ORIGIN);
}

}  // namespace

namespace {

TEST(GoalBannerText, NamesTheSideThatScoredAndTheScore) {
  EXPECT_EQ(game::GoalBanner::text(true, "Harbour Blues", 2, 1), "GOAL! Harbour Blues 2 - 1");
  // An empty name leaves out its space too, and a goal against names no team.
  EXPECT_EQ(game::GoalBanner::text(true, "", 1, 0), "GOAL! 1 - 0");
  EXPECT_EQ(game::GoalBanner::text(false, "Harbour Blues", 2, 2), "Goal against: 2 - 2");
}

TEST_F(PitchTriggersTest, AGoalAnnouncesItsSideWithACheerOrAGroanAndTheDecidingOneTheFinalWhistle) {
  game::Goal_Script& awayGoal = makeGoal("GoalKeeper_Oponent");
  game::Goal_Script& homeGoal = makeGoal("GoalKeeper");
  game::GoalBanner* banner = nullptr;
  platform::AudioSource* groan = nullptr;
  build([&] {
    platform::SceneObject& holder = spawn("banner holder");
    banner = &holder.addComponent<game::GoalBanner>();
    banner->label = &holder.addComponent<platform::Text>();
    banner->cheer = &holder.addComponent<platform::AudioSource>();
    groan = &holder.addComponent<platform::AudioSource>();
    // Kept in a local pointer as well, so that the list below holds plain AudioSource pointers
    // throughout.
    banner->groan = groan;
    banner->teamNames = {"Harbour Blues", "Copper Town"};
    referee().finalWhistle = &holder.addComponent<platform::AudioSource>();
  });
  for (auto* clipped : {banner->cheer.get(), groan, referee().finalWhistle.get()})
    clipped->clip = std::make_shared<platform::AudioClip>();
  // Both goals give up the banners makeGoal made and share this one, so its label is rewritten by
  // whichever goal scored last.
  awayGoal.Goal_Image = &banner->object();
  homeGoal.Goal_Image = &banner->object();
  // Teams are numbered from one: 2 picks the second name, "Copper Town".
  manager().selectedTeam = 2;
  kickOffWithoutLocks();

  score(awayGoal);
  EXPECT_EQ(banner->label->text, "GOAL! Copper Town 1 - 0");
  EXPECT_EQ(banner->cheer->timesPlayed(), 1);
  score(homeGoal);
  EXPECT_EQ(banner->label->text, "Goal against: 1 - 1");
  EXPECT_EQ(groan->timesPlayed(), 1);
  EXPECT_EQ(referee().finalWhistle->timesPlayed(), 0);
  // Lifts the home side from 1 to 2, so that the next goal is its third and the whistle sounds for
  // that one only.
  referee().score_Player = 2;
  score(awayGoal);
  EXPECT_EQ(referee().finalWhistle->timesPlayed(), 1);
  EXPECT_EQ(banner->label->text, "GOAL! Copper Town 3 - 1");
}

}  // namespace
