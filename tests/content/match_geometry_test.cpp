// The match as the data lays it out, read where a wrong sign or a wrong end shows first:
// which goal each side attacks, where footballers and keepers stand as the match starts,
// and how the ball comes off the grass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/game_fixture.h"
#include "content/real_pitch.h"
#include "platform/physics/collider.h"

namespace {

using game::Player_Script;
using platform::Vec3;
using testing_support::kHalfLength;
using testing_support::kOnGrass;

nlohmann::json matchData() {
  std::ifstream in(std::string(PP_ASSET_DIR) + "/match/match.json");
  return nlohmann::json::parse(in);
}

// Where footballers and keepers stand in the match's first frame, before anybody moves.
class MatchAtTheStart : public testing_support::GameFixture {
 protected:
  MatchAtTheStart() : GameFixture(3) {
    content::startAt(engine(), "match");
    for (int frame = 0; frame < 10 && footballers().empty(); ++frame)
      step();
    for (const Player_Script* p : footballers())
      built[p->Name] = {p->transform().position(), p->transform().forward()};
    step();  // each takes his spot from where he was put
  }
  std::vector<Player_Script*> footballers() { return world().findComponents<Player_Script>(); }
  game::GoalKeeper_Script& keeper(bool home) {
    return *world()
                .findWithTag(home ? game::kHomeKeeperTag : game::kAwayKeeperTag)
                ->getComponent<game::GoalKeeper_Script>();
  }
  // +1 for the home side, whose goal is at -z and who attack +z; -1 for the away side.
  static float upfield(const Player_Script& p) { return p.isHome() ? 1.0f : -1.0f; }

  struct Placed {
    Vec3 at;
    Vec3 facing;
  };
  std::map<std::string, Placed> built;
};

TEST_F(MatchAtTheStart, EachSideAttacksTheGoalAtTheOtherEnd) {
  ASSERT_FALSE(footballers().empty());
  for (const Player_Script* p : footballers()) {
    SCOPED_TRACE(p->Name);
    const platform::SceneObject* goal = p->goalPosition.get();
    ASSERT_NE(goal, nullptr);
    EXPECT_NEAR(goal->transform().position().z, upfield(*p) * kHalfLength, 0.5f);
    // The keeper he aims away from is the one in that goal, not his own.
    const game::GoalKeeper_Script* faced = game::goalkeeper(p->goalKeeperFaced);
    ASSERT_NE(faced, nullptr);
    EXPECT_EQ(faced, &keeper(!p->isHome()));
    EXPECT_GT(built.at(p->Name).facing.z * upfield(*p), 0.99f) << "facing his own goal";
  }
}

// Each starts deeper than his spot, in his own half, and his spot is the one the data gives.
TEST_F(MatchAtTheStart, FootballersStartInTheirOwnHalfBehindTheirSpots) {
  const nlohmann::json teams = matchData().at("teams");
  int checked = 0;
  for (const char* side : {"home", "away"}) {
    for (const nlohmann::json& member : teams.at(side).at("players")) {
      const std::string name = member.at("name");
      SCOPED_TRACE(name);
      const Vec3 spot(member.at("spot").at(0).get<float>(), 0.0f,
                      member.at("spot").at(1).get<float>());
      const auto found = built.find(name);
      ASSERT_NE(found, built.end()) << "not in the match";
      const Player_Script* p = nullptr;
      for (const Player_Script* each : footballers())
        if (each->Name == name) p = each;
      ASSERT_NE(p, nullptr);
      const float up = upfield(*p);
      const Vec3 at = found->second.at;
      EXPECT_LT(at.z * up, 0.0f) << "starts in the other half, at z " << at.z;
      EXPECT_LE(at.z * up, spot.z * up) << "starts beyond his spot, at z " << at.z;
      EXPECT_FLOAT_EQ(p->initialPosition.x, spot.x);
      EXPECT_FLOAT_EQ(p->initialPosition.z, spot.z);
      ++checked;
    }
  }
  EXPECT_EQ(checked, static_cast<int>(footballers().size()));
}

TEST_F(MatchAtTheStart, KeepersStartInFrontOfTheirGoalLinesFacingThePitch) {
  const nlohmann::json pitch = matchData().at("pitch");
  const float areaDepth = pitch.at("penaltyArea").at("depth").get<float>();
  const float goalWidth = pitch.at("goal").at("width").get<float>();
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "home keeper" : "away keeper");
    const platform::Transform& t = keeper(home).transform();
    const float up = home ? 1.0f : -1.0f;
    const float out = t.position().z * up + kHalfLength;  // in front of his line, positive
    EXPECT_GT(out, 0.0f) << "behind his goal line, at z " << t.position().z;
    EXPECT_LT(out, areaDepth) << "out of his area, at z " << t.position().z;
    EXPECT_LT(std::abs(t.position().x), goalWidth * 0.5f) << "not in front of his goal";
    EXPECT_GT(t.forward().z * up, 0.99f) << "facing his goal";
  }
}

class OnThePitch : public testing_support::RealPitch {
 protected:
  Player_Script& named(const char* name) {
    for (auto* player : world().findComponents<Player_Script>()) {
      if (player->Name == name) return *player;
    }
    ADD_FAILURE() << "no footballer " << name;
    return *world().findComponent<Player_Script>();
  }
};

TEST_F(OnThePitch, AnOpponentWithTheBallRunsAtTheHomeGoal) {
  Player_Script& carrier = named("Mensah");
  const float from = carrier.transform().position().z;
  ball().owner = &carrier.object();
  carrier.state = game::Player_State::OPONENT_ATTACK;
  stepSeconds(1.0);
  EXPECT_LT(carrier.transform().position().z, from - 2.0f) << "he ran away from the home goal";
}

// A ball meeting the grass leaves it at the speed it came times both bouncinesses, the
// ball's from the data and the grass's.
TEST_F(OnThePitch, TheBallComesOffTheGrassAsBouncyAsTheDataSays) {
  const float bounciness = matchData().at("ball").at("bounciness").get<float>();
  const auto* grass = world().findComponent<platform::GroundPlane>();
  ASSERT_NE(grass, nullptr);
  const float expected = bounciness * grass->bounciness();
  keepersAside();
  constexpr float kComing = 8.0f;
  putBall({-25.0f, kOnGrass, 40.0f}, {0.0f, -kComing, 0.0f});  // far from everybody
  for (int frame = 0; frame < 3 && ball().body()->velocity().y < 0.0f; ++frame)
    step();
  EXPECT_NEAR(ball().body()->velocity().y / kComing, expected, expected * 0.05f);
}

}  // namespace
