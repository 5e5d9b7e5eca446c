// Whole seeded matches, in-process from the kick-off to well past the end screen, read for
// what a player would see go wrong: a result that changes after the end, footballers lost
// over a line or left standing, a keeper who drops his catch, a ball that freezes.
#include <gtest/gtest.h>

#include "content/match_runner.h"

namespace {

struct MatchCase {
  std::uint32_t seed;
  bool botPlays;  // else the user's side is left to the game
};
void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << "seed " << c.seed << (c.botPlays ? ", bot" : ", idle");
}

class WholeMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WholeMatch, PlaysSoundFromKickOffToWellPastTheEnd) {
  const MatchCase c = GetParam();
  testing_support::MatchRunner runner(c.seed, c.botPlays);
  // Level 1's clock runs 295 s: long enough for its end and a minute past it.
  const testing_support::MatchFaults f = runner.play(360.0);
  ASSERT_TRUE(f.ended) << "no end within 360 s";
  EXPECT_EQ(f.scoreChangesAfterEnd, 0) << f.where;
  EXPECT_EQ(f.statusChangesAfterEnd, 0) << f.where;
  EXPECT_EQ(f.storeChangesAfterEnd, 0) << f.where;
  EXPECT_EQ(f.advertsAfterEnd, 0) << f.where;
  EXPECT_LE(f.longestOutsideFrames, 120) << f.where;   // 2 s
  EXPECT_LE(f.longestHomeRestFrames, 180) << f.where;  // 3 s
  EXPECT_EQ(f.catchesDroppedIntoADive, 0) << f.where;
  EXPECT_EQ(f.ballsTakenFromAKeepersHands, 0) << f.where;
  EXPECT_EQ(f.framesControllingAnOpponent, 0) << f.where;
  EXPECT_EQ(f.framesFrozenBallInOpenPlay, 0) << f.where;
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch,
                         ::testing::Values(MatchCase{4, true}, MatchCase{2, false}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) +
                                  (info.param.botPlays ? "_bot" : "_idle");
                         });

}  // namespace
