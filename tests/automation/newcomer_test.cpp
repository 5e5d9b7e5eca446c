// The newcomer in the real match, headless: he answers what he sees no sooner than a
// person can, sees only what the camera shows, and never draws from the game's generator.
#include <gtest/gtest.h>

#include <cmath>

#include "automation/newcomer.h"
#include "automation/sight.h"
#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "players/player_script.h"

namespace {

using automation::Newcomer;
using automation::Picture;
using platform::Vec3;

using Hands = Newcomer::HandsChoice;

Vec3 acrossGround(Vec3 v) {
  return platform::safeNormalize(Vec3(v.x, 0.0f, v.z));
}

class NewcomerTest : public testing_support::GameFixture {
 protected:
  explicit NewcomerTest(std::uint32_t seed = 7) : GameFixture(seed) {
    content::startAt(engine(), "match", {1, 1});
  }

  void play(Newcomer& newcomer, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrameTime) {
      newcomer.beforeFrame(engine());
      step();
    }
  }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }
  const game::Player_Script* controlled() { return game::footballer(ball().inputPlayer); }
  // Where the stick the game read this frame sends the controlled footballer; zero when
  // it is let go.
  Vec3 steered() {
    const platform::Transform& view = game::referee(engine())->transform();
    return acrossGround(view.right() * ball().fHorizontal + view.forward() * ball().fVertical);
  }
  void placeBall(Vec3 at) {
    ball().owner.reset();
    platform::RigidBody& body = *ball().body();
    body.setKinematic(false);
    body.setPosition(at);
    body.setVelocity(Vec3(0.0f));
  }
  bool onScreen(Vec3 at) {
    const platform::Camera* camera = platform::mainCamera(engine());
    const Vec3 p = camera->worldToScreenPoint(at);
    return p.z > 0.0f && p.x > 0.0f && p.y > 0.0f && p.x < 1280.0f && p.y < 720.0f;
  }
};

class NewcomerReaction : public NewcomerTest,
                         public ::testing::WithParamInterface<std::tuple<std::uint32_t, Hands>> {
 protected:
  NewcomerReaction() : NewcomerTest(std::get<0>(GetParam())) {}
};

TEST_P(NewcomerReaction, HeRunsAtABallPlacedBehindHimNoSoonerThanHeCanSeeIt) {
  Newcomer newcomer(false, std::get<0>(GetParam()), std::get<1>(GetParam()));
  play(newcomer, 4.0);
  const game::Player_Script* me = controlled();
  ASSERT_TRUE(me);
  const Vec3 was = steered();
  ASSERT_GT(glm::length(was), 0.0f) << "he is running after the ball";
  // He stays the one controlled while he turns: his team-mates cannot be chosen for now.
  for (game::Player_Script* player : world().findComponents<game::Player_Script>()) {
    if (player->isHome() && player != me) player->timeToBeSelectable = 3.0f;
  }
  // Behind him, the way he runs from, and a little to the side.
  const Vec3 here = me->transform().position();
  const Vec3 side(was.z, 0.0f, -was.x);
  const Vec3 spot = here - was * 3.0f + side * 0.5f;
  placeBall(Vec3(spot.x, 0.56f, spot.z));
  ASSERT_TRUE(onScreen(spot));

  double turned = -1.0;
  for (double after = 0.0; after < 1.5 && turned < 0.0; after += kFrameTime) {
    newcomer.beforeFrame(engine());
    step();
    ASSERT_EQ(controlled(), me) << "the test needs him to stay the one controlled";
    const Vec3 toBall = ball().transform().position() - me->transform().position();
    const float off =
        platform::degrees(platform::safeAcos(glm::dot(steered(), acrossGround(toBall))));
    // Roughly: a wrong diagonal, as he sometimes picks, still turns him to the ball.
    if (glm::length(steered()) > 0.0f && off < 70.0f) turned = after;
  }
  ASSERT_GE(turned, 0.0) << "he never turned to the ball";
  EXPECT_GE(turned, Newcomer::kShortestDelay) << "sooner than a person can see it";
  // The longest delay, a glance and a change of the hands at most.
  EXPECT_LE(turned, Newcomer::kLongestDelay + 0.15 + 0.15 + kFrameTime);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndHands, NewcomerReaction,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                                            ::testing::Values(Hands::Keys, Hands::Thumbs)),
                         [](const auto& info) {
                           return "Seed" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Hands::Keys ? "Keys" : "Thumbs");
                         });

TEST_F(NewcomerTest, HeSeesOnlyWhatTheCameraShows) {
  stepSeconds(1.0);
  automation::Sight sight;
  Picture before;
  sight.look(engine(), before);
  ASSERT_TRUE(before.ballSeen);
  ASSERT_GT(before.figureCount, 0);
  // An opponent on screen is seen with his kit and facing; sent off the screen, he is gone.
  game::Player_Script* opponent = nullptr;
  for (game::Player_Script* player : world().findComponents<game::Player_Script>()) {
    if (!player->isHome() && onScreen(player->transform().position() + Vec3(0, 0.9f, 0)))
      opponent = player;
  }
  ASSERT_TRUE(opponent);
  const Vec3 was = opponent->transform().position();
  auto seenAt = [](const Picture& picture, Vec3 at) -> const automation::SeenFigure* {
    for (int i = 0; i < picture.figureCount; ++i) {
      const auto& figure = picture.figures[static_cast<std::size_t>(i)];
      if (glm::length(figure.at - at) < 1e-3f) return &figure;
    }
    return nullptr;
  };
  const automation::SeenFigure* figure = seenAt(before, was);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->kit, automation::Kit::Away);
  EXPECT_NEAR(glm::dot(figure->facing, acrossGround(opponent->transform().forward())), 1.0f, 1e-4f);

  // Off the left of the screen; and the ball right behind the camera, whose point a
  // projection would land mirrored in the middle of the screen.
  const Vec3 offLeft = was + Vec3(0.0f, 0.0f, -200.0f);
  opponent->transform().setPosition(offLeft);
  const platform::Transform& camera = platform::mainCamera(engine())->transform();
  placeBall(camera.position() - camera.forward() * 5.0f);
  Picture after;
  sight.look(engine(), after);
  EXPECT_EQ(after.figureCount, before.figureCount - 1);
  EXPECT_FALSE(seenAt(after, offLeft));
  EXPECT_FALSE(after.ballSeen);
  EXPECT_TRUE(after.pass.shown && after.shoot.shown && after.stick.shown);
  EXPECT_EQ(after.homeScore, 0);
  EXPECT_GE(after.clockSeconds, 0);
}

TEST_F(NewcomerTest, HeNeverDrawsFromTheGamesGenerator) {
  for (const Hands hands : {Hands::Keys, Hands::Thumbs}) {
    Newcomer newcomer(false, 7, hands);
    play(newcomer, 2.0);
    // With no frame run in between, only he could draw from it. Meanwhile his own
    // generator redraws his delay every few seconds.
    const platform::Random before = engine().random();
    const float delay = newcomer.delay();
    for (int frame = 0; frame < 600; ++frame)
      newcomer.beforeFrame(engine());
    EXPECT_NE(newcomer.delay(), delay);
    platform::Random now = engine().random();
    platform::Random then = before;
    for (int draw = 0; draw < 4; ++draw)
      EXPECT_EQ(now.unit(), then.unit());
  }
}

}  // namespace
