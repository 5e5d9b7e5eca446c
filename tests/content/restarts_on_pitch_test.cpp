// Restarts on the real pitch: the thrower stands on the touchline and lets go on it, the
// computer's taker plays into the pitch whoever he would look to, corners and goal kicks
// leave from inside the lines on time, and after a goal the side that conceded kicks off
// while the scorers wait, as the designers' data says.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

#include "content/real_pitch.h"
#include "content/textures.h"
#include "players/clip_names.h"

namespace {

using game::InGameState;
using game::Player_Script;
using platform::Vec3;

using testing_support::kHalfLength;
using testing_support::kHalfWidth;
using testing_support::kOnGrass;

class RestartsOnPitch : public testing_support::RealPitch {
 protected:
  Player_Script& named(const char* name) {
    for (auto* player : world().findComponents<Player_Script>()) {
      if (player->Name == name) return *player;
    }
    ADD_FAILURE() << "no footballer " << name;
    return *world().findComponent<Player_Script>();
  }
  // Steps while the referee is in `state`, at most `seconds`.
  void stepWhile(InGameState state, double seconds = 10.0) {
    for (int frame = 0; frame < seconds * 60 && referee().state == state; ++frame)
      step();
  }
};

struct ThrowCase {
  const char* what;
  float side;          // the touchline at x = 32 × side
  bool home;           // whose throw
  float stick = 0.0f;  // the user's aim, held to its limit; 0: left alone
};

class ThrowIn : public RestartsOnPitch, public ::testing::WithParamInterface<ThrowCase> {};

// The ball rolls out; the thrower stands on the line, and the ball leaves his hands no
// further out than the line's outer edge and goes into play, to be called no more.
TEST_P(ThrowIn, TheThrowerStandsOnTheLineAndTheBallLeavesFromIt) {
  const ThrowCase& c = GetParam();
  // The other side touched it last.
  referee().lastTouched = &named(c.home ? "Brandt" : "Ruiz").object();
  putBall({c.side * (kHalfWidth - 1.0f), kOnGrass, -8.0f}, {c.side * 12.0f, 0.0f, 0.0f});
  stepWhile(InGameState::PLAYING, 2.0);
  ASSERT_EQ(referee().state, InGameState::SAQUE_BANDA);
  stepWhile(InGameState::SAQUE_BANDA);
  ASSERT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
  platform::SceneObject* thrower = referee().candidateTosaqueBanda.get();
  ASSERT_NE(thrower, nullptr);
  EXPECT_EQ(thrower->hasTag(game::kHomeTeamTag), c.home);

  const float edge = kHalfWidth + content::kLineHalfWidth;
  bool released = false;
  input().setAxis("Horizontal", c.stick);
  for (int frame = 0; frame < 60 * 8 && !released; ++frame) {
    const bool held = ball().body()->isKinematic();
    if (c.stick != 0.0f && frame == 120) input().pressKey(platform::Key::Space);
    if (frame == 122) input().releaseKey(platform::Key::Space);
    step();
    EXPECT_NEAR(std::abs(thrower->transform().position().x), kHalfWidth, content::kLineHalfWidth)
        << "the thrower off the line, frame " << frame;
    released = held && !ball().body()->isKinematic();
  }
  ASSERT_TRUE(released) << "never thrown";
  const Vec3 letGo = ball().transform().position();
  EXPECT_LE(std::abs(letGo.x), edge) << "let go beyond the line's outer edge";
  EXPECT_GT(letGo.x * c.side, kHalfWidth - 1.0f) << "let go well inside, not on the line";
  stepSeconds(1.5);
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_LT(ball().transform().position().x * c.side, kHalfWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ThrowIn,
    ::testing::Values(ThrowCase{"near, home", 1.0f, true}, ThrowCase{"far, home", -1.0f, true},
                      ThrowCase{"near, away", 1.0f, false}, ThrowCase{"far, away", -1.0f, false},
                      ThrowCase{"near, aimed right", 1.0f, true, 1.0f},
                      ThrowCase{"near, aimed left", 1.0f, true, -1.0f},
                      ThrowCase{"far, aimed right", -1.0f, true, 1.0f},
                      ThrowCase{"far, aimed left", -1.0f, true, -1.0f}),
    [](const auto& info) { return testing_support::testName(info.param.what); });

struct AwayTakerCase {
  const char* what;
  Vec3 ballAt;  // where the ball lies out of play
  Vec3 taker;   // the away footballer nearest it
  Vec3 mate;    // the next nearest, off the pitch too
  InGameState aiming;
  Vec3 inward;  // straight into the pitch from the spot
  float limit;  // degrees either side of it
};
void PrintTo(const AwayTakerCase& c, std::ostream* out) {
  *out << c.what;
}

class AwayTaker : public RestartsOnPitch, public ::testing::WithParamInterface<AwayTakerCase> {};

// He would face the team-mate nearest the ball, but one standing off the pitch is no reason
// to play it out: he faces into the pitch within the aim's limit, and plays it in.
TEST_P(AwayTaker, FacesAndPlaysIntoThePitchWhenHisNearestMateIsOffIt) {
  const AwayTakerCase& c = GetParam();
  Player_Script& taker = named("Haddad");  // neither is an attacker, whom a corner scatters
  Player_Script& mate = named("Brandt");
  referee().lastTouched = &named("Ruiz").object();
  putBall(c.ballAt, Vec3(0.0f));
  for (int frame = 0; frame < 60 * 4 && referee().state != c.aiming; ++frame) {
    taker.transform().setPosition(c.taker);
    mate.transform().setPosition(c.mate);
    step();
  }
  ASSERT_EQ(referee().state, c.aiming);
  ASSERT_EQ(referee().candidateTosaqueBanda, &taker.object());
  const Vec3 inward = glm::normalize(c.inward);
  const float offIn = platform::degrees(
      std::acos(std::clamp(glm::dot(taker.transform().forward(), inward), -1.0f, 1.0f)));
  EXPECT_LE(offIn, c.limit + 0.5f)
      << "facing " << taker.transform().forward().x << ", " << taker.transform().forward().z;

  for (int frame = 0; frame < 60 * 6 && ball().body()->isKinematic(); ++frame)
    step();
  step(3);
  ASSERT_FALSE(ball().body()->isKinematic()) << "never played";
  const Vec3 going = ball().body()->velocity();
  EXPECT_GT(glm::dot(Vec3(going.x, 0.0f, going.z), inward), 0.0f) << "played out of the pitch";
}

INSTANTIATE_TEST_SUITE_P(Restarts, AwayTaker,
                         ::testing::Values(AwayTakerCase{"near throw-in",
                                                         {kHalfWidth + 3.0f, kOnGrass, 10.0f},
                                                         {34.0f, 0.34f, 10.0f},
                                                         {37.0f, 0.34f, 12.5f},
                                                         InGameState::SAQUE_BANDA_APUNTANDO,
                                                         {-1, 0, 0},
                                                         80.0f},
                                           AwayTakerCase{"far throw-in",
                                                         {-kHalfWidth - 3.0f, kOnGrass, -20.0f},
                                                         {-34.0f, 0.34f, -20.0f},
                                                         {-37.0f, 0.34f, -22.5f},
                                                         InGameState::SAQUE_BANDA_APUNTANDO,
                                                         {1, 0, 0},
                                                         80.0f},
                                           AwayTakerCase{"corner",
                                                         {20.0f, kOnGrass, -kHalfLength - 5.0f},
                                                         {20.0f, 0.34f, -56.0f},
                                                         {22.0f, 0.34f, -57.5f},
                                                         InGameState::CORNER_APUNTANDO,
                                                         {-1, 0, 1},
                                                         40.0f}),
                         [](const auto& info) {
                           return testing_support::testName(info.param.what);
                         });

// The length of a footballer's clip, as assets/animations/footballer.json gives it.
float clipLength(std::string_view clip) {
  std::ifstream in(std::string(PP_ASSET_DIR) + "/animations/footballer.json");
  const nlohmann::json clips = nlohmann::json::parse(in);
  for (const nlohmann::json& each : clips.at("clips")) {
    if (each.at("name").get<std::string>() == clip) return each.at("length").get<float>();
  }
  ADD_FAILURE() << "no clip " << clip;
  return 0.0f;
}

struct GoalLineCase {
  const char* what;
  float side;        // nearer the touchline at x = 32 × side
  float end;         // over the goal line at z = 50 × end: +1 the away keeper's end
  bool homeTouched;  // who played it out
  bool corner;       // else a goal kick
};
void PrintTo(const GoalLineCase& c, std::ostream* out) {
  *out << c.what;
}

class GoalLineRestart : public RestartsOnPitch,
                        public ::testing::WithParamInterface<GoalLineCase> {};

// Out over a goal line, the ball is put down inside the pitch and kicked from there, half
// way through the taker's kick, as a corner or a goal kick.
TEST_P(GoalLineRestart, TheBallIsKickedFromInsideThePitchHalfWayThroughTheKick) {
  const GoalLineCase& c = GetParam();
  referee().lastTouched = &named(c.homeTouched ? "Moreau" : "Haddad").object();
  putBall({c.side * (kHalfWidth - 7.0f), kOnGrass, c.end * (kHalfLength - 1.0f)},
          {0.0f, 0.0f, c.end * 12.0f});
  stepWhile(InGameState::PLAYING, 2.0);
  ASSERT_EQ(referee().state, InGameState::CORNER);
  const InGameState kick =
      c.corner ? InGameState::CORNER_SACANDO_2 : InGameState::SAQUE_PUERTA_SACANDO;
  int kickStarts = -1;
  int letGoAt = -1;
  Vec3 letGo(0.0f);
  for (int frame = 0; frame < 60 * 10 && letGoAt < 0; ++frame) {
    const bool held = ball().body()->isKinematic();
    // The user's corner waits for his press, the computer's a few seconds.
    const bool homeCorner = referee().state == InGameState::CORNER_APUNTANDO && !c.homeTouched;
    if (homeCorner) input().pressKey(platform::Key::Space);
    step();
    input().releaseKey(platform::Key::Space);
    if (kickStarts < 0 && referee().state == kick) kickStarts = frame;
    if (held && !ball().body()->isKinematic()) {
      letGoAt = frame;
      letGo = ball().transform().position();
    }
  }
  ASSERT_GE(kickStarts, 0) << (c.corner ? "no corner kick" : "no goal kick");
  ASSERT_GE(letGoAt, 0) << "never let go";
  const float edge = content::kLineHalfWidth;
  EXPECT_LE(std::abs(letGo.x), kHalfWidth + edge) << "kicked from beyond the touchline";
  EXPECT_LE(std::abs(letGo.z), kHalfLength + edge) << "kicked from beyond the goal line";
  EXPECT_NEAR((letGoAt - kickStarts) * kFrameTime, clipLength(game::clips::kCornerKick) * 0.5f,
              1.5 * kFrameTime)
      << "seconds into his kick";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GoalLineRestart,
    ::testing::Values(GoalLineCase{"home corner, near", 1.0f, 1.0f, false, true},
                      GoalLineCase{"home corner, far", -1.0f, 1.0f, false, true},
                      GoalLineCase{"away corner, near", 1.0f, -1.0f, true, true},
                      GoalLineCase{"away corner, far", -1.0f, -1.0f, true, true},
                      GoalLineCase{"home goal kick", 1.0f, -1.0f, false, false},
                      GoalLineCase{"away goal kick", -1.0f, 1.0f, true, false}),
    [](const auto& info) { return testing_support::testName(info.param.what); });

// The designers' kick-off values, as assets/match/match.json writes them.
struct KickOffData {
  bool concederKicksOff = false;
  float scorersWait = -1.0f;
};
KickOffData kickOffData() {
  std::ifstream in(std::string(PP_ASSET_DIR) + "/match/match.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  KickOffData data;
  std::smatch found;
  if (std::regex_search(json, found, std::regex(R"re("concederKicksOff"\s*:\s*(true|false))re")))
    data.concederKicksOff = found[1] == "true";
  if (std::regex_search(json, found, std::regex(R"re("scorersWait"\s*:\s*([0-9.]+))re")))
    data.scorersWait = std::stof(found[1]);
  return data;
}

class KickOff : public RestartsOnPitch, public ::testing::WithParamInterface<bool> {
 protected:
  // A goal for the home side (or the away side), then the steps up to its kick-off.
  void scoreAndKickOff(bool home) {
    keepersAside();
    const float end = home ? 1.0f : -1.0f;
    putBall({1.0f, kOnGrass, end * (kHalfLength - 2.0f)}, {0.0f, 0.0f, end * 8.0f});
    stepWhile(InGameState::PLAYING, 3.0);
    ASSERT_EQ(referee().state, InGameState::GOAL);
    stepWhile(InGameState::GOAL);
    stepWhile(InGameState::KICK_OFF);
    ASSERT_EQ(referee().state, InGameState::PLAYING);
    ASSERT_EQ(home ? referee().score_Player : referee().score_Opponent, 1);
  }
  std::vector<Player_Script*> side(bool home) {
    std::vector<Player_Script*> members;
    for (auto* player : world().findComponents<Player_Script>()) {
      if (player->isHome() == home) members.push_back(player);
    }
    return members;
  }
};

TEST_F(KickOff, TheDesignersValuesReachTheReferee) {
  const KickOffData data = kickOffData();
  EXPECT_EQ(referee().concederKicksOff, data.concederKicksOff);
  EXPECT_FLOAT_EQ(referee().kickOffWait, data.scorersWait);
}

// The side that conceded has the ball at its forward's feet on the centre spot, facing the
// goal it attacks; the scorers may not chase it until their wait is over.
TEST_P(KickOff, TheConcedingForwardHasTheBallOnTheSpotAndTheScorersWait) {
  const bool homeScores = GetParam();
  ASSERT_TRUE(referee().concederKicksOff);
  const float wait = referee().kickOffWait;
  ASSERT_GT(wait, 0.2f);
  scoreAndKickOff(homeScores);

  const Player_Script* taker = game::footballer(ball().owner);
  ASSERT_NE(taker, nullptr) << "nobody has the ball";
  EXPECT_EQ(taker->isHome(), !homeScores);
  EXPECT_EQ(taker->type, game::TypePlayer::ATTACKER);
  const Vec3 attacking(0.0f, 0.0f, homeScores ? -1.0f : 1.0f);
  EXPECT_GT(glm::dot(taker->transform().forward(), attacking), 0.999f);
  step();
  const Vec3 at = ball().transform().position();
  EXPECT_LT(std::hypot(at.x, at.z), 0.25f) << "the ball off the centre spot";

  const auto scorers = side(homeScores);
  for (int frame = 1; frame < std::lround(wait * 60.0f) - 2; ++frame) {
    for (const Player_Script* scorer : scorers) {
      ASSERT_TRUE(scorer->temporallyUnselectable) << scorer->Name << ", frame " << frame;
      ASSERT_NE(scorer->state, game::Player_State::STOLE_BALL)
          << scorer->Name << ", frame " << frame;
      ASSERT_NE(ball().owner, &scorer->object()) << scorer->Name << ", frame " << frame;
    }
    step();
  }
  stepSeconds(1.0);
  const bool freed = std::none_of(scorers.begin(), scorers.end(),
                                  [](const Player_Script* p) { return p->temporallyUnselectable; });
  EXPECT_TRUE(freed) << "still kept off the ball after their wait";
}

INSTANTIATE_TEST_SUITE_P(Scorers, KickOff, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "HomeScores" : "AwayScores");
});

// The rule as first written: the ball alone on the spot, for both sides to race to.
TEST_F(KickOff, WithoutTheConcedersKickOffNobodyHasTheBall) {
  referee().concederKicksOff = false;
  scoreAndKickOff(true);
  EXPECT_FALSE(ball().owner);
  const Vec3 at = ball().transform().position();
  EXPECT_LT(std::hypot(at.x, at.z), 0.05f);
  EXPECT_FALSE(ball().body()->isKinematic());
}

}  // namespace
