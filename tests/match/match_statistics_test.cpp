// The match's statistics as the end screens show them and the event log tells them: what
// changes of the shared state count as what, for which side, and nothing once it is over.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/match_statistics.h"
#include "platform/animation/animation.h"
#include "platform/events.h"
#include "shell/game_manager.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;

class MatchStatisticsTest : public testing_support::MatchFixture {
 protected:
  MatchStatisticsTest() {
    build([&] { manager_ = &spawn("game").addComponent<game::GameManager>(); });
    manager_->gameStatus = game::GAME_STATUS::GAME_PLAY;
    build([&] { statistics_ = &camera().addComponent<game::MatchStatistics>(); });
    engine().events().listen([&](const platform::EventRecord& e) { types_.push_back(e.type); });
  }
  const game::MatchCounts& counts() { return statistics_->counts(); }
  int seen(const std::string& type) {
    return static_cast<int>(std::count(types_.begin(), types_.end(), type));
  }

  game::GameManager* manager_ = nullptr;
  game::MatchStatistics* statistics_ = nullptr;
  std::vector<std::string> types_;
};

TEST_F(MatchStatisticsTest, StateChangesCountForTheirSideUntilTheMatchIsOver) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, -10.0f});
  game::Player_Script& away = addPlayer("away", false, {0.0f, 0.0f, 10.0f});
  game::GoalKeeper_Script& keeper = addKeeper(false, {0.0f, 0.0f, 49.0f});
  kickOffWithoutLocks();
  step();
  EXPECT_EQ(counts().kickOffs, 1);  // the opening one, once time runs

  // As the footballers themselves do it: the clip, then the state it times.
  auto start = [](platform::Component& who, const char* clip) {
    who.object().getComponent<platform::Animation>()->play(clip);
  };
  start(home, "pase");
  home.state = game::Player_State::PASSING;
  ball().owner = &away.object();  // else the ball sends the away side chasing again
  start(away, "tiro");
  away.state = game::Player_State::SHOOTING;
  start(keeper, "portero_parada_frontal_rasa");
  keeper.state = game::GoalKeeper_State::GET_BALL_DOWN;
  referee().score_Player = 1;
  statistics_->recordTackle(away, home, true);
  step();
  EXPECT_EQ(counts().home.passes, 1);
  EXPECT_EQ(counts().away.shots, 1);
  EXPECT_EQ(counts().away.catches, 1);
  EXPECT_EQ(counts().away.tacklesWon, 1);
  EXPECT_EQ(counts().home.goals, 1);
  EXPECT_EQ(seen("pass") + seen("shot") + seen("keeper") + seen("tackle") + seen("goal"), 5);

  referee().state = InGameState::GOAL;
  step();
  referee().state = InGameState::PLAYING;  // a kick-off after the goal
  step();
  EXPECT_EQ(counts().kickOffs, 2);

  // The deciding goal counts; what rolls on behind the end screen does not, though the
  // event log still tells it.
  referee().score_Player = 3;
  manager_->gameStatus = game::GAME_STATUS::SUCCESS;
  step();
  EXPECT_EQ(counts().home.goals, 3);
  home.state = game::Player_State::MOVE_AUTOMATIC;
  step();
  start(home, "tiro");
  home.state = game::Player_State::SHOOTING;
  referee().score_Opponent = 1;
  step();
  EXPECT_EQ(counts().home.shots, 0);
  EXPECT_EQ(counts().away.goals, 0);
  EXPECT_EQ(seen("shot"), 2);
}

TEST_F(MatchStatisticsTest, AKeeperWhoChangesHisDiveMidAirMakesOneDive) {
  game::GoalKeeper_Script& keeper = addKeeper(true, {0.0f, 0.0f, -49.0f});
  kickOffWithoutLocks();
  step();
  using State = game::GoalKeeper_State;
  struct Move {
    State state;
    const char* clip;
  };
  const Move moves[] = {
      {State::JUMP_LEFT, "portero_despeje_lateral_izquierdo_alto"},
      {State::JUMP_LEFT_RASO, "portero_despeje_lateral_izquierdo_raso"},
      {State::JUMP_RIGHT, "portero_despeje_lateral_derecho_alto"},
      {State::RESTING, "portero_guardia_reposo"},
      {State::JUMP_RIGHT_RASO, "portero_despeje_lateral_derecho_raso"},
  };
  for (const Move& move : moves) {
    keeper.object().getComponent<platform::Animation>()->play(move.clip);
    keeper.state = move.state;
    step();
  }
  EXPECT_EQ(counts().home.dives, 2);
  EXPECT_EQ(seen("keeper"), 4);  // the log still tells every change of dive
}

}  // namespace
