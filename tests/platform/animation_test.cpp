// Clips played by name on bone objects: once and looping clips, speed, time, queues.
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/animation.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::AnimationClip;
using platform::Vec3;

std::shared_ptr<AnimationClip> armClip(const char* name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  platform::BoneTrack arm;
  arm.bone = "hand";
  arm.rotations = {{0.0f, platform::identityRotation()},
                   {length, platform::rotationFromEuler({-90.0f, 0.0f, 0.0f})}};
  clip->tracks.push_back(arm);
  return clip;
}

class AnimationTest : public testing_support::EngineFixture {
 protected:
  AnimationTest() {
    engine().setWatched(true);  // posed as a window poses them
    platform::SceneObject& body = spawn("footballer");
    platform::SceneObject& shoulder = spawn("shoulder", "", &body);
    hand = &spawn("hand", "", &shoulder);
    player = &body.addComponent<platform::Animation>();
    player->addClip(armClip("saque_banda", 1.0f, false));
    player->addClip(armClip("corriendo", 0.5f, true));
    player->addClip(armClip("reposo", 2.0f, true));
  }
  float handPitch() const { return hand->transform().localEulerAngles().x; }

  platform::SceneObject* hand = nullptr;
  platform::Animation* player = nullptr;
};

TEST_F(AnimationTest, AOnceClipRunsItsNormalisedTimeToTheEndAndStops) {
  player->play("saque_banda");
  stepSeconds(0.5);
  EXPECT_TRUE(player->isPlaying("saque_banda"));
  EXPECT_NEAR(player->state("saque_banda")->normalizedTime(), 0.5f, 0.02f);
  EXPECT_NEAR(handPitch(), 315.0f, 2.0f);  // halfway to -90 degrees

  stepSeconds(0.6);
  EXPECT_FALSE(player->isPlaying("saque_banda"));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->state("saque_banda")->normalizedTime(), 0.0f);
  EXPECT_NEAR(handPitch(), 270.0f, 0.5f);  // left on its last pose
}

// With nothing drawn only the bones that play reads are posed, and those they hang from,
// and only when it asks: as a window would have posed them by then.
TEST_F(AnimationTest, UndrawnOnlyKeptBonesArePosedWhenAskedFor) {
  engine().setWatched(false);
  platform::SceneObject& shoulder = *hand->parent();
  player->play("saque_banda");
  stepSeconds(0.1);
  player->settle();
  EXPECT_EQ(handPitch(), 0.0f);  // nobody reads the hand
  player->keepPosed(shoulder);
  stepSeconds(0.1);
  player->settle();
  EXPECT_EQ(handPitch(), 0.0f);  // the hand hangs from the shoulder, not it from the hand
  player->keepPosed(*hand);
  stepSeconds(0.3);
  EXPECT_EQ(handPitch(), 0.0f);  // not yet asked for
  player->settle();
  EXPECT_NEAR(handPitch(), 315.0f, 2.0f);  // halfway through the clip, as when drawn
  // A clip that ended leaves its last pose, and a window's frame writes over what waits.
  stepSeconds(0.6);
  engine().setWatched(true);
  player->play("reposo");
  step();
  EXPECT_GT(handPitch(), 350.0f);  // reposo's first frame, a degree down, not 270 (the end)
  EXPECT_FALSE(player->isPlaying("saque_banda"));
}

TEST_F(AnimationTest, ABoneThatIsReplacedIsFoundAgain) {
  player->play("corriendo");
  stepSeconds(0.1);
  ASSERT_NE(handPitch(), 0.0f);
  platform::SceneObject& shoulder = *hand->parent();
  world().destroy(*hand);
  step();
  hand = &spawn("hand", "", &shoulder);
  stepSeconds(0.1);
  EXPECT_NE(handPitch(), 0.0f);
}

TEST_F(AnimationTest, SpeedAndTimeCanHoldAClipFrozenOnAPose) {
  player->play("saque_banda");
  platform::ClipState& state = *player->state("saque_banda");
  state.setTime(0.1f);
  state.setSpeed(0.0f);
  stepSeconds(2.0);
  EXPECT_TRUE(player->isPlaying("saque_banda"));
  EXPECT_FLOAT_EQ(state.time(), 0.1f);
  state.setSpeed(2.0f);
  stepSeconds(0.5);
  EXPECT_FALSE(player->isPlaying("saque_banda"));
}

TEST_F(AnimationTest, PlayingTheClipThatPlaysGoesOnAndAnotherStopsIt) {
  player->play("corriendo");
  stepSeconds(0.75);
  player->play("corriendo");  // every frame, as a running footballer does
  step();
  EXPECT_GT(player->state("corriendo")->normalizedTime(), 1.5f);  // loops keep counting
  player->play("reposo");
  EXPECT_FALSE(player->isPlaying("corriendo"));
  EXPECT_EQ(player->state("corriendo")->time(), 0.0f);
}

TEST_F(AnimationTest, AQueuedClipStartsWhenTheCurrentOneEnds) {
  player->play("saque_banda");
  player->playQueued("reposo");
  stepSeconds(0.5);
  EXPECT_FALSE(player->isPlaying("reposo"));
  stepSeconds(0.6);
  EXPECT_TRUE(player->isPlaying("reposo"));

  // With nothing playing a queued clip starts at once; behind a loop it waits.
  player->stop();
  player->playQueued("corriendo");
  EXPECT_TRUE(player->isPlaying("corriendo"));
  player->playQueued("saque_banda");
  stepSeconds(3.0);
  EXPECT_TRUE(player->isPlaying("corriendo"));
}

TEST_F(AnimationTest, AnUnknownClipIsReportedOnceAndChangesNothing) {
  player->play("reposo");
  EXPECT_FALSE(player->play("tiro"));
  EXPECT_FALSE(player->play("tiro"));
  EXPECT_TRUE(player->isPlaying("reposo"));
  EXPECT_EQ(log.count("Object \"footballer\" has no animation clip \"tiro\""), 1);
}

TEST_F(AnimationTest, LateWorkStillOverridesTheAnimatedPose) {
  class LooksUp : public platform::Component {
   public:
    platform::SceneObject* hand = nullptr;

   protected:
    void onLateFrame() override { hand->transform().setLocalEulerAngles({10.0f, 0.0f, 0.0f}); }
  };
  spawn("looker").addComponent<LooksUp>().hand = hand;
  player->play("reposo");
  stepSeconds(0.5);
  EXPECT_NEAR(handPitch(), 10.0f, 1e-3f);
}

TEST_F(AnimationTest, AnAnimatorStartsItsClipWheneverItIsEnabled) {
  platform::SceneObject& clock = spawn("clock");
  spawn("hand", "", &clock);
  build([&] {
    auto& animator = clock.addComponent<platform::Animator>();
    animator.addClip(armClip("pulse", 1.0f, true));
    animator.defaultClip = "pulse";
    animator.setEnabled(false);
  });
  auto* animator = clock.getComponent<platform::Animator>();
  step();
  EXPECT_FALSE(animator->isPlaying("pulse"));
  animator->setEnabled(true);
  EXPECT_TRUE(animator->isPlaying("pulse"));
}

}  // namespace
