// The designers' numbers reach the parts that play with them, in the real match as built
// for a level and the player's controls and difficulty: the kick-off, the keepers, the
// footballers, the spacing of bodies, the help the controls give and the opponents' skill.
// The expected numbers are read from the data files themselves.
#include <gtest/gtest.h>

#include "ball/sphere.h"
#include "content/designer_match.h"
#include "match/in_game_state_script.h"
#include "players/body_spacing.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "players/team_help.h"

namespace {

using testing_support::number;

class DesignerValues : public testing_support::DesignerMatch {};

TEST_P(DesignerValues, ReachTheComponentsThatPlayWithThem) {
  ASSERT_NO_FATAL_FAILURE(playTheMatch());
  const nlohmann::json& footballers = match.at("footballers");
  const nlohmann::json& keepers = match.at("keepers");
  const nlohmann::json& controls = controlsChosen();
  const nlohmann::json& skill = skillChosen();
  const nlohmann::json& level = levelChosen();

  const game::InGameState_Script& ref = *game::referee(engine());
  EXPECT_EQ(ref.concederKicksOff, match.at("kickOff").at("concederKicksOff").get<bool>());
  EXPECT_FLOAT_EQ(ref.kickOffWait, number(match.at("kickOff").at("scorersWait")));

  const auto* spacing = ref.object().getComponent<game::BodySpacing>();
  ASSERT_NE(spacing, nullptr);
  EXPECT_FLOAT_EQ(spacing->minGap, number(footballers.at("minGap")));
  EXPECT_FLOAT_EQ(spacing->ballGap, number(footballers.at("ballGap")));
  const auto* help = ref.object().getComponent<game::TeamHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_FLOAT_EQ(help->helpRange, number(controls.at("helpRange")));

  int home = 0;
  int away = 0;
  for (const game::Player_Script* p : world().findComponents<game::Player_Script>()) {
    SCOPED_TRACE(p->Name);
    (p->isHome() ? home : away)++;
    EXPECT_FLOAT_EQ(p->tackleCooldown, number(footballers.at("tackleCooldown")));
    EXPECT_FLOAT_EQ(p->shieldTime, number(footballers.at("shieldTime")));
    EXPECT_FLOAT_EQ(p->behindBonus, number(footballers.at("behindBonus")));
    EXPECT_FLOAT_EQ(p->tackleReach, number(footballers.at("tackleReach")));
    EXPECT_FLOAT_EQ(p->chaseLead, number(footballers.at("chaseLead")));
    EXPECT_FLOAT_EQ(p->laneWidth, number(footballers.at("laneWidth")));
    EXPECT_FLOAT_EQ(p->pressureRange, number(footballers.at("pressureRange")));
    EXPECT_FLOAT_EQ(p->passLift, number(footballers.at("passLift")));
    EXPECT_FLOAT_EQ(p->controlHeight, number(footballers.at("controlHeight")));
    EXPECT_FLOAT_EQ(p->aimWidth, number(footballers.at("aimWidth")));
    EXPECT_FLOAT_EQ(p->shiftShare.x, number(footballers.at("shiftShare").at(0)));
    EXPECT_FLOAT_EQ(p->shiftShare.y, number(footballers.at("shiftShare").at(1)));
    EXPECT_FLOAT_EQ(p->restlessAfter, number(footballers.at("restlessAfter")));
    // The controls help the user's side only; the difficulty aims the computer's shots.
    auto helped = [&](const char* key) { return p->isHome() ? number(controls.at(key)) : 0.0f; };
    EXPECT_FLOAT_EQ(p->tackleWindow, helped("tackleWindow"));
    EXPECT_FLOAT_EQ(p->actionBuffer, helped("actionBuffer"));
    EXPECT_FLOAT_EQ(p->shotBuffer, helped("shotBuffer"));
    EXPECT_FLOAT_EQ(p->passCone, helped("passCone"));
    EXPECT_FLOAT_EQ(p->meetPass, helped("meetPass"));
    EXPECT_FLOAT_EQ(p->AimAssist,
                    p->isHome() ? number(controls.at("aimAssist")) : number(skill.at("aim")));
    // He aims away from the keeper of the goal he attacks.
    const game::GoalKeeper_Script* faced = game::goalkeeper(p->goalKeeperFaced);
    ASSERT_NE(faced, nullptr);
    EXPECT_EQ(faced->object().hasTag(game::kAwayKeeperTag), p->isHome());
  }
  EXPECT_GT(home, 0);
  EXPECT_GT(away, 0);

  int keeperCount = 0;
  for (const game::GoalKeeper_Script* k : world().findComponents<game::GoalKeeper_Script>()) {
    SCOPED_TRACE(k->Name);
    ++keeperCount;
    EXPECT_FLOAT_EQ(k->catchHeight, number(keepers.at("catchHeight")));
    EXPECT_FLOAT_EQ(k->standReach, number(keepers.at("standReach")));
    EXPECT_FLOAT_EQ(k->parrySpeed, number(keepers.at("parrySpeed")));
    EXPECT_FLOAT_EQ(k->throwSpace, number(keepers.at("throwSpace")));
    EXPECT_FLOAT_EQ(k->throwReach, number(keepers.at("throwReach")));
    EXPECT_FLOAT_EQ(k->smother, number(keepers.at("smother")));
    // The level's keeper, as good as the difficulty makes him; the user's keeper as he is.
    const bool theirs = k->object().hasTag(game::kAwayKeeperTag);
    EXPECT_FLOAT_EQ(k->skill,
                    theirs ? number(level.at("keeperSkill")) * number(skill.at("keeper")) : 1.0f);
  }
  EXPECT_EQ(keeperCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Choices, DesignerValues,
                         ::testing::ValuesIn(testing_support::kDesignerChoices));

}  // namespace
