// The newcomer's mind on hand-made pictures: what he does with the ball, against a
// carrier, with a loose ball, at his own set piece and with his footballer out of sight,
// and how often his choices are wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "automation/mind.h"
#include "platform/random.h"

namespace {

using automation::Intent;
using automation::Kit;
using automation::Mind;
using automation::Picture;
using automation::PitchLines;
using automation::Prompt;
using automation::SeenFigure;
using automation::Tap;
using platform::Vec3;

constexpr double kStep = 1.0 / 60.0;
constexpr float kFeetY = 0.34f;

Vec3 at(float x, float z) {
  return {x, kFeetY, z};
}

Vec3 facing(float degrees) {
  const float r = platform::radians(degrees);
  return {std::sin(r), 0.0f, std::cos(r)};  // 0 faces +z (the goal he attacks), 90 faces +x
}

// A picture with his footballer on the marker; the ball at his feet unless placed.
struct Scene {
  Picture picture;

  Scene(Vec3 me, float faceDegrees) {
    picture.markerSeen = true;
    picture.marker = me;
    picture.addFigure({me, facing(faceDegrees), Kit::Home, false});
    ballAt(me + facing(faceDegrees) * 0.67f + Vec3(0.0f, 0.2f, 0.0f));
  }
  Scene& ballAt(Vec3 ball) {
    picture.ballSeen = true;
    picture.ball = ball;
    return *this;
  }
  Scene& opponent(Vec3 where, float faceDegrees) {
    picture.addFigure({where, facing(faceDegrees), Kit::Away, false});
    return *this;
  }
};

float degreesApart(Vec3 a, Vec3 b) {
  const Vec3 fa = platform::safeNormalize(Vec3(a.x, 0.0f, a.z));
  const Vec3 fb = platform::safeNormalize(Vec3(b.x, 0.0f, b.z));
  return platform::degrees(platform::safeAcos(glm::dot(fa, fb)));
}

// Lets the mind watch one still picture (or a moving one, with `before`) for a while.
struct Watch {
  platform::Random random{17};
  Mind mind{random, 0.0f};  // no wrong choices, unless a test asks for them
  PitchLines pitch;
  double clock = 1.0;

  // The first tap and when it came, over `seconds` of watching.
  struct FirstTap {
    Tap tap = Tap::None;
    double after = -1.0;
    float hold = 0.0f;
  };
  FirstTap watch(Picture seen, double seconds, const Picture* before = nullptr,
                 Intent* last = nullptr) {
    FirstTap first;
    const double start = clock;
    for (; clock < start + seconds; clock += kStep) {
      seen.time = clock;
      const Intent& intent = mind.think(seen, before, pitch, clock);
      if (intent.taps > 0 && first.tap == Tap::None)
        first = {intent.tap, clock - start, intent.hold};
      if (last) *last = intent;
    }
    return first;
  }
};

TEST(MindTest, WithTheBallHeRunsAtTheGoalShootsNearItAndPassesWhenAnOpponentIsInFront) {
  struct Case {
    const char* what;
    Vec3 me;
    float face;
    std::optional<Vec3> opponent;
    Tap tap;
  };
  const Case cases[] = {
      {"far from goal, open pitch", at(0, -10), 0, std::nullopt, Tap::None},
      {"15 out, facing the goal", at(0, 35), 0, std::nullopt, Tap::Shoot},
      {"12 out, a little off the goal", at(5, 38), -10, std::nullopt, Tap::Shoot},
      {"15 out, facing the touchline", at(0, 35), 90, std::nullopt, Tap::None},
      {"25 out, facing the goal", at(0, 25), 0, std::nullopt, Tap::None},
      {"an opponent close in front", at(0, -10), 0, at(0.5f, -8), Tap::Pass},
      // The ball sits nearer his feet than the opponent's: it is still his.
      {"an opponent right at his ball", at(0, -10), 0, at(0, -9), Tap::Pass},
      {"an opponent close behind", at(0, -10), 0, at(0, -12), Tap::None},
      {"an opponent in front but far", at(0, -10), 0, at(0, -4), Tap::None},
  };
  for (const Case& c : cases) {
    Watch watch;
    Scene scene(c.me, c.face);
    if (c.opponent) scene.opponent(*c.opponent, 180);
    Intent last;
    const auto first = watch.watch(scene.picture, 1.0, nullptr, &last);
    EXPECT_EQ(first.tap, c.tap) << c.what;
    EXPECT_TRUE(last.withBall) << c.what;
    // Whatever he taps, he runs on at the goal.
    EXPECT_LT(degreesApart(last.run, Vec3(0, 0, 50) - c.me), 1.0f) << c.what;
  }
}

TEST(MindTest, WithTheBallHeKeepsOffTheTouchlinesAndCutsInBesideTheGoal) {
  PitchLines pitch;
  struct Case {
    const char* what;
    Vec3 me;
    float face;
  };
  for (const Case& c :
       {Case{"on the right touchline", at(31, 0), 0}, Case{"on the left touchline", at(-31, 0), 0},
        Case{"beside the goal, near its line", at(15, 48), 0}}) {
    // Wrong diagonals included: whatever he chooses, he does not head out.
    platform::Random random{5};
    Mind mind(random, 1.0f);
    Scene scene(c.me, c.face);
    for (double clock = 1.0; clock < 4.0; clock += kStep) {
      scene.picture.time = clock;
      const Intent& intent = mind.think(scene.picture, nullptr, pitch, clock);
      const float outward = c.me.x > 0.0f ? intent.run.x : -intent.run.x;
      ASSERT_LE(outward, 0.0f) << c.what << " at " << clock;
    }
  }
}

TEST(MindTest, HeTacklesACarrierWithinReachWithAHeldPress) {
  for (const float gap : {1.2f, 2.5f}) {
    Watch watch;
    // The opponent runs at him with the ball at his feet.
    Scene scene(at(0, 0), 0);
    const Vec3 carrier = at(0, gap);
    scene.opponent(carrier, 180).ballAt(carrier + facing(180) * 0.67f + Vec3(0, 0.2f, 0));
    Intent last;
    const auto first = watch.watch(scene.picture, 1.0, nullptr, &last);
    EXPECT_FALSE(last.withBall) << gap;
    EXPECT_LT(degreesApart(last.run, scene.picture.ball - at(0, 0)), 1.0f) << gap;
    if (gap < 1.5f) {
      EXPECT_EQ(first.tap, Tap::Pass) << gap;
      EXPECT_GE(first.hold, 0.25f) << "a tackle is held, not tapped";
    } else {
      EXPECT_EQ(first.tap, Tap::None) << gap;
    }
  }
}

TEST(MindTest, HeRunsALittleAheadOfAMovingBall) {
  // The ball rolls across his front, to his right (+x), at 6 units a second.
  Watch watch;
  Scene scene(at(0, 0), 0);
  scene.ballAt(at(0, 6) + Vec3(0, 0.2f, 0));
  Picture before = scene.picture;
  before.ball.x -= 0.6f;
  before.time = -0.1;  // the watch keeps `before` 0.1 s older than what it shows
  Intent last;
  Picture seen = scene.picture;
  for (double clock = 1.0; clock < 1.5; clock += kStep) {
    seen.time = clock;
    before.time = clock - 0.1;
    last = watch.mind.think(seen, &before, watch.pitch, clock);
  }
  // Ahead of the ball, but short of where it would be by the time he got there (about a
  // second and a bit at a footballer's pace).
  ASSERT_GT(last.run.z, 0.0f);
  EXPECT_GT(last.run.x / last.run.z, 0.1f) << "he leads the ball";
  EXPECT_LT(last.run.x / last.run.z, 7.2f / 6.0f) << "a little";
}

TEST(MindTest, HeTakesHisOwnSetPieceAfterAHumanMomentWithThePassButton) {
  for (const Prompt prompt : {Prompt::ThrowIn, Prompt::Corner}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      platform::Random random{seed};
      Mind mind(random, 0.0f);
      Scene scene(at(-32, 0), 90);
      double clock = 0.0;
      int tapsSoFar = 0;
      // Each of two set pieces, with a goal cheered between: the second is a new one, not
      // the first one's taking carried over.
      for (int piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(piece);
        scene.picture.prompt = prompt;
        const double shown = clock;
        std::vector<double> taps;
        double aimed = -1.0;
        for (; clock < shown + 4.0; clock += kStep) {
          scene.picture.time = clock;
          const Intent& intent = mind.think(scene.picture, nullptr, PitchLines{}, clock);
          EXPECT_EQ(glm::length(intent.run), 0.0f) << "he aims, he does not run";
          if (intent.aim != 0 && aimed < 0.0) aimed = clock - shown;
          if (intent.taps > tapsSoFar) {
            tapsSoFar = intent.taps;
            taps.push_back(clock - shown);
            EXPECT_EQ(intent.tap, Tap::Pass) << seed;
          }
        }
        ASSERT_FALSE(taps.empty()) << seed;
        EXPECT_GE(taps.front(), 0.4) << seed;
        EXPECT_LE(taps.front(), 2.0) << seed << ": well before the taker plays it alone at 5 s";
        // He turns his aim only once his moment is over, and before he takes it.
        if (aimed >= 0.0) {
          EXPECT_GE(aimed, 0.4) << seed;
          EXPECT_LT(aimed, taps.front()) << seed;
        }
        // The prompt he sees lags his tap: he tries again only once it should have worked.
        for (std::size_t i = 1; i < taps.size(); ++i)
          EXPECT_GE(taps[i] - taps[i - 1], 1.4) << seed;
        Picture cheered = scene.picture;
        cheered.prompt = Prompt::None;
        cheered.goalBanner = true;
        for (const double until = clock + 1.0; clock < until; clock += kStep) {
          cheered.time = clock;
          tapsSoFar = mind.think(cheered, nullptr, PitchLines{}, clock).taps;
        }
      }
    }
  }
}

TEST(MindTest, HeStandsWhileHisFootballerIsOffTheScreenOrAGoalIsCheered) {
  Watch watch;
  Scene scene(at(0, 0), 0);
  scene.ballAt(at(5, 5) + Vec3(0, 0.2f, 0));
  Intent last;
  watch.watch(scene.picture, 0.5, nullptr, &last);
  ASSERT_GT(glm::length(last.run), 0.0f) << "he chases a ball he sees";
  Picture unseen = scene.picture;
  unseen.markerSeen = false;
  watch.watch(unseen, 0.5, nullptr, &last);
  EXPECT_GT(glm::length(last.run), 0.0f) << "for a moment he runs on the way he was going";
  watch.watch(unseen, 1.0, nullptr, &last);
  EXPECT_EQ(glm::length(last.run), 0.0f) << "then he stops";
  watch.watch(scene.picture, 0.5, nullptr, &last);
  ASSERT_GT(glm::length(last.run), 0.0f);
  Picture goal = scene.picture;
  goal.goalBanner = true;
  watch.watch(goal, 0.3, nullptr, &last);
  EXPECT_EQ(glm::length(last.run), 0.0f);
}

TEST(MindTest, AboutOneChoiceInTenIsWrong) {
  platform::Random random{99};
  Mind mind(random);
  // A ball that keeps going round him calls for choice after choice.
  Scene scene(at(0, 0), 0);
  for (double clock = 0.0; clock < 600.0; clock += kStep) {
    const float angle = static_cast<float>(clock) * 1.3f;
    scene.ballAt(at(8.0f * std::cos(angle), 8.0f * std::sin(angle)) + Vec3(0, 0.2f, 0));
    scene.picture.time = clock;
    mind.think(scene.picture, nullptr, PitchLines{}, clock);
  }
  ASSERT_GT(mind.choices(), 1000);
  const double share = static_cast<double>(mind.mistakes()) / mind.choices();
  EXPECT_NEAR(share, Mind::kMistakeChance, 0.02) << mind.mistakes() << " of " << mind.choices();
}

}  // namespace
