// The designers' numbers where they act in the real match: how fast the user's footballer
// runs and how hard he shoots for the team chosen, how strong each footballer is in a
// tackle on each level, what the match's own stick does with its dead zone, and the chosen
// team's flag. The expected numbers are read from the data files themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ball/sphere.h"
#include "content/designer_match.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "players/player_script.h"
#include "shell/screens/match_hud.h"

namespace {

using game::Player_Script;
using nlohmann::json;
using platform::Vec2;
using platform::Vec3;
using testing_support::number;

class DesignerValuesInPlay : public testing_support::DesignerMatch {
 protected:
  // The match in open play, and its ball.
  void startPlay() { startPlay(GetParam().team); }
  void startPlay(int team) {
    ASSERT_NO_FATAL_FAILURE(playTheMatch(team));
    ball_ = world().findComponent<game::Sphere>();
    ASSERT_NE(ball_, nullptr);
  }
  game::Sphere& ball() { return *ball_; }
  Player_Script* controlled() { return game::footballer(ball().inputPlayer); }
  // Nobody is the user's until the kick-off's selection lock is over.
  Player_Script* waitForControl() {
    for (int frame = 0; frame < 60 * 3 && !controlled(); ++frame)
      step();
    return controlled();
  }

  // The footballer's own line in match.json.
  const json& member(const Player_Script& footballer) const {
    const json& team = match.at("teams").at(footballer.isHome() ? "home" : "away");
    for (const json& entry : team.at("players")) {
      if (entry.at("name") == footballer.Name) return entry;
    }
    ADD_FAILURE() << footballer.Name << " is not in match.json";
    return team.at("players").at(0);
  }
  // 1 + the share a rating point above the base adds, for the team's `rating`.
  float ratingFactor(int teamNumber, const char* rating, const char* perPoint) const {
    const json& ratings = play.at("ratings");
    const float above = number(team(teamNumber).at(rating)) - number(ratings.at("base"));
    return 1.0f + number(ratings.at(perPoint)) * above;
  }

  // How fast the user's footballer runs, once under way, at full stamina: his step of a
  // frame as a speed, over the speed his own line in match.json gives him.
  float runPaceForOwnSpeed() {
    if (!waitForControl()) return 0.0f;
    input().setAxis(platform::kAxisVertical, 1.0f);
    step(30);
    Player_Script* runner = controlled();
    if (!runner) return 0.0f;
    runner->stamina = Player_Script::STAMINA_DIVIDER;
    step();
    input().setAxis(platform::kAxisVertical, 0.0f);
    EXPECT_EQ(controlled(), runner) << "he was steered all along";
    const float pace = platform::length(runner->actualVelocityPlayer) / kFrameTime;
    return pace / number(member(*runner).at("speed"));
  }
  // The speed, along the ground, at which a shot of the user's footballer leaves his foot.
  float shotSpeed() {
    Player_Script* shooter = controlled();
    if (!shooter) return 0.0f;
    ball().owner = &shooter->object();
    tapKey(platform::Key::LeftControl);
    for (int frame = 0; frame < 60 && ball().owner; ++frame)
      step();
    const platform::RigidBody* body = ball().body();
    if (!body) return 0.0f;
    return std::hypot(body->velocity().x, body->velocity().z);
  }

  // A tackle is the tackler's strength and roll against the owner's. With both rolls read
  // before the tackle goes in, the owner is given the strength that makes it a draw for a
  // tackler of strength `drawnAt`: the tackle is won at that strength or more.
  bool winsTackleDrawnAt(Player_Script& tackler, Player_Script& owner, float drawnAt) {
    platform::Random rolls = engine().random();
    const float tacklersRoll = rolls.unit();
    const float ownersRoll = rolls.unit();
    const float ownersStrength = owner.Strong;
    owner.Strong = drawnAt + tacklersRoll - ownersRoll;
    goIn(tackler, owner);
    owner.Strong = ownersStrength;
    return ball().owner == &tackler.object();
  }
  // The tackler, free to go in at once, touches the owner's ball; nothing shields it.
  void goIn(Player_Script& tackler, Player_Script& owner) {
    for (Player_Script* side : {&tackler, &owner}) {
      side->timeToBeSelectable = -1.0f;
      side->temporallyUnselectable = false;
    }
    owner.shieldTime = 0.0f;
    owner.behindBonus = 0.0f;
    tackler.tackleCooldown = 0.0f;
    tackler.state = game::Player_State::STOLE_BALL;  // the chaser, or the user's helper
    ball().owner = &owner.object();
    auto* collider = ball().object().getComponent<platform::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    const platform::Contact contact{*collider, ball().object(), ball().body()};
    platform::ComponentHooks::contactStay(tackler, contact);
  }

 private:
  game::Sphere* ball_ = nullptr;
};

// Measured against the same run and shot for the first team, on the same level with the
// same choices.
TEST_P(DesignerValuesInPlay, TheChosenTeamsPaceSpeedsItsRunAndItsPowerItsShots) {
  const int chosen = GetParam().team;
  ASSERT_NO_FATAL_FAILURE(startPlay(1));
  const float firstRun = runPaceForOwnSpeed();
  const float firstShot = shotSpeed();
  ASSERT_NO_FATAL_FAILURE(startPlay(chosen));
  const float run = runPaceForOwnSpeed();
  const float shot = shotSpeed();
  ASSERT_GT(firstRun, 0.0f);
  ASSERT_GT(firstShot, 0.0f);
  EXPECT_NEAR(
      run / firstRun,
      ratingFactor(chosen, "pace", "pacePerPoint") / ratingFactor(1, "pace", "pacePerPoint"),
      1e-3f);
  EXPECT_NEAR(
      shot / firstShot,
      ratingFactor(chosen, "power", "powerPerPoint") / ratingFactor(1, "power", "powerPerPoint"),
      1e-3f);
}

// The home side as match.json makes it; the level's opponents as strong as the level and
// the difficulty make them.
TEST_P(DesignerValuesInPlay, EachFootballerTacklesWithTheStrengthTheDataGiveHim) {
  ASSERT_NO_FATAL_FAILURE(startPlay());
  const float opponents =
      number(levelChosen().at("opponentStrength")) * number(skillChosen().at("tackling"));
  Player_Script* firstOf[2] = {nullptr, nullptr};  // away, home
  const auto footballers = world().findComponents<Player_Script>();
  for (Player_Script* p : footballers) {
    if (!firstOf[p->isHome()]) firstOf[p->isHome()] = p;
  }
  ASSERT_TRUE(firstOf[0] && firstOf[1]);
  constexpr float kClose = 0.005f;
  for (Player_Script* p : footballers) {
    SCOPED_TRACE(p->Name);
    const float strength = number(member(*p).at("strong")) * (p->isHome() ? 1.0f : opponents);
    Player_Script& owner = *firstOf[!p->isHome()];
    EXPECT_TRUE(winsTackleDrawnAt(*p, owner, strength - kClose));
    EXPECT_FALSE(winsTackleDrawnAt(*p, owner, strength + kClose));
  }
}

// A push on the stick, as a share of its half width, on either axis.
TEST_P(DesignerValuesInPlay, TheMatchsOwnStickKeepsItsDeadZoneStillAndStretchesTheRest) {
  ASSERT_NO_FATAL_FAILURE(startPlay());
  const json& stick = match.at("joystick");
  const Vec2 centre{
      number(stick.at("anchor").at(0)) * static_cast<float>(engine().screen().width),
      number(stick.at("anchor").at(1)) * static_cast<float>(engine().screen().height)};
  const float half = number(stick.at("size")) * 0.5f;
  const bool normalize = stick.at("normalize").get<bool>();
  for (int axis = 0; axis < 2; ++axis) {
    const float zone = number(stick.at("deadZone").at(axis));
    for (const float push : {zone * 0.5f, zone + (1.0f - zone) * 0.5f, 1.0f}) {
      SCOPED_TRACE(std::string(axis ? "up " : "right ") + std::to_string(push));
      const float expected = push < zone ? 0.0f : normalize ? (push - zone) / (1.0f - zone) : push;
      Vec2 to = centre;
      to[axis] += push * half;
      input().fingerDown(0, centre);
      step();
      input().fingerMove(0, to);
      step();
      EXPECT_NEAR(axis ? ball().fVertical : ball().fHorizontal, expected, 1e-4f);
      EXPECT_EQ(axis ? ball().fHorizontal : ball().fVertical, 0.0f);
      input().fingerUp(0, to);
      step();
    }
  }
}

TEST_P(DesignerValuesInPlay, TheMatchScreenFliesTheChosenTeamsFlagInItsThreeStripes) {
  ASSERT_NO_FATAL_FAILURE(startPlay());
  const json& chosen = team(GetParam().team);
  const auto* hud = world().findComponent<game::GamePlayUI>();
  ASSERT_NE(hud, nullptr);
  const platform::Image* shown = nullptr;
  for (const platform::ObjectRef& flag : hud->TeamFlags) {
    if (!flag || !flag->activeInHierarchy()) continue;
    EXPECT_EQ(shown, nullptr) << "one flag at a time";
    EXPECT_EQ(flag->name(), chosen.at("name").get<std::string>());
    shown = flag->getComponent<platform::Image>();
  }
  ASSERT_TRUE(shown && shown->texture);
  const platform::Texture& texture = *shown->texture;
  const auto& rgba = texture.rgba();
  ASSERT_EQ(rgba.size(), static_cast<std::size_t>(texture.width * texture.height * 4));
  for (int stripe = 0; stripe < 3; ++stripe) {
    const int x = (2 * stripe + 1) * texture.width / 6;
    const std::size_t at = (static_cast<std::size_t>(texture.height / 2) * texture.width + x) * 4;
    for (int c = 0; c < 3; ++c) {
      const float expected = number(chosen.at("flag").at(stripe).at(c)) * 255.0f;
      EXPECT_NEAR(rgba[at + c], expected, 1.0f) << "stripe " << stripe << ", channel " << c;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, DesignerValuesInPlay,
                         ::testing::ValuesIn(testing_support::kDesignerChoices));

}  // namespace
