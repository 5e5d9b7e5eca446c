// Game time: frame time, the fixed step, the time scale, timed routines and scheduled
// calls, and how they stop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::Routine;

// Steps the engine by hand and counts what reaches components, coroutine routines and delayed
// calls as game time passes. A test spawns objects through the fixture, adds a Counter or a Clock,
// starts its routines or calls, and then steps frames; the counters move only during those steps,
// so exact counts can be expected. Counter records the frame and fixed-step hooks, while Clock
// records how often its waits end. Components are held by reference, so a test must not read one
// after destroying its object.
class Counter : public platform::Component {
 public:
  int fixedSteps = 0;
  int frames = 0;
  float gameSeconds = 0.0f;

 protected:
  void onFixedStep() override { ++fixedSteps; }
  void onFrame() override {
    ++frames;
    gameSeconds += engine().time().frameTime();
  }
};

// A routine that ticks once per second of game time, like a match clock.
class Clock : public platform::Component {
 public:
  int ticks = 0;
  int framesWaited = 0;

  // Has no end of its own, so it runs until something stops it. As a member coroutine it keeps
  // only a reference to its Clock, and resuming it after the Clock is gone would touch dead
  // memory.
  Routine tickEverySecond() {
    for (;;) {
      co_await platform::waitSeconds(1.0);
      ++ticks;
    }
  }
  Routine countThreeFrames() {
    for (int i = 0; i < 3; ++i) {
      co_await platform::nextFrame();
      ++framesWaited;
    }
  }
  Routine stopSelfAfterOneTick() {
    co_await platform::waitSeconds(1.0);
    ++ticks;
    stopAllRoutines();
    // stopAllRoutines returns to the body like any other call, so the routine runs on as far as
    // this wait. It suspends here and is not resumed.
    co_await platform::waitSeconds(1.0);
    ++ticks;  // never reached
  }
};

class TimingTest : public testing_support::EngineFixture {};

TEST_F(TimingTest, FiftyFixedStepsAndSixtyFramesMakeOneSecond) {
  Counter& counter = spawn("c").addComponent<Counter>();
  stepSeconds(1.0);
  EXPECT_EQ(counter.frames, 60);
  EXPECT_EQ(counter.fixedSteps, 50);
  EXPECT_NEAR(counter.gameSeconds, 1.0f, 1e-4f);
}

// After a stall (a breakpoint, a laptop lid) the game goes on as after one long frame,
// not as if the whole stall had been played.
TEST_F(TimingTest, AStalledFrameFeedsTheGameAtMostTheLongestStep) {
  Counter& counter = spawn("c").addComponent<Counter>();
  engine().runFrame(30.0);
  const platform::Time& time = engine().time();
  EXPECT_EQ(time.realFrameTime(), platform::Time::kMaxRealFrameTime);
  EXPECT_NEAR(time.gameTime(), platform::Time::kMaxRealFrameTime, 1e-6);
  EXPECT_NEAR(counter.gameSeconds, platform::Time::kMaxRealFrameTime, 1e-6);
  // The cast drops the fraction, because only whole fixed steps can run within the capped time.
  EXPECT_EQ(counter.fixedSteps,
            static_cast<int>(platform::Time::kMaxRealFrameTime / platform::Time::kFixedStep));
}

TEST_F(TimingTest, TimeScaleZeroFreezesFixedStepsRoutinesAndCalls) {
  Counter& counter = spawn("c").addComponent<Counter>();
  Clock& clock = spawn("clock").addComponent<Clock>();
  clock.startRoutine(clock.tickEverySecond());
  int calls = 0;
  clock.callAfter("later", 0.5f, [&] { ++calls; });
  step();
  // Taken after one frame, so the test need not assume whether that frame already held a fixed
  // step.
  const int fixedBefore = counter.fixedSteps;

  engine().time().setTimeScale(0.0f);
  // Five seconds is far beyond both the 1.0 s wait and the 0.5 s call, so either would show if it
  // still advanced.
  stepSeconds(5.0);
  EXPECT_EQ(counter.fixedSteps, fixedBefore);
  EXPECT_EQ(clock.ticks, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine().time().frameTime(), 0.0f);

  engine().time().setTimeScale(1.0f);
  // With the frame before the freeze this makes 61 frames of game time: past the first second,
  // well short of the second tick.
  stepSeconds(1.0);
  EXPECT_EQ(clock.ticks, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, ASlowTimeScaleStretchesWaits) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  clock.startRoutine(clock.tickEverySecond());
  engine().time().setTimeScale(0.2f);
  // At scale 0.2 a one-second wait lasts 5 real seconds. 4.9 s gives 0.98 s of game time, and the
  // 0.2 s below brings it to 1.02.
  stepSeconds(4.9);
  EXPECT_EQ(clock.ticks, 0);
  stepSeconds(0.2);
  EXPECT_EQ(clock.ticks, 1);
}

TEST_F(TimingTest, RoutineWaitsWholeSecondsAndFrames) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  clock.startRoutine(clock.tickEverySecond());
  clock.startRoutine(clock.countThreeFrames());
  step();
  EXPECT_EQ(clock.framesWaited, 1);
  // The loop ends after its third wait, so the spare frames must leave the count at 3.
  step(5);
  EXPECT_EQ(clock.framesWaited, 3);
  step(53);  // 59 frames: not yet a second
  EXPECT_EQ(clock.ticks, 0);
  step();
  EXPECT_EQ(clock.ticks, 1);
  // Three seconds are exactly 180 frames, which leaves no slack: if each later wait lost one
  // frame, the fourth tick would fall on frame 243 instead of 240.
  stepSeconds(3.0);
  EXPECT_EQ(clock.ticks, 4);
}

TEST_F(TimingTest, RoutinesAndCallsStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  Clock& sleeper = spawn("sleeper").addComponent<Clock>();
  Clock& doomed = spawn("doomed").addComponent<Clock>();
  int calls = 0;
  for (Clock* clock : {&sleeper, &doomed}) {
    clock->startRoutine(clock->tickEverySecond());
    clock->callAfter("call", 0.5f, [&] { ++calls; });
  }
  // One frame passes first, so the routines and calls are already waiting when their objects go.
  step();
  sleeper.object().setActive(false);
  world().destroy(doomed.object());
  stepSeconds(2.0);
  EXPECT_EQ(sleeper.ticks, 0);
  EXPECT_EQ(calls, 0);
  // Zero shows that the routines were removed, not just suspended with the inactive object.
  EXPECT_EQ(engine().scheduler().routineCount(), 0u);

  // Reactivating does not bring the old routine back, and an inactive object starts none.
  sleeper.object().setActive(true);
  stepSeconds(2.0);
  EXPECT_EQ(sleeper.ticks, 0);
  sleeper.object().setActive(false);
  // An id of 0 means that no routine was started.
  EXPECT_EQ(sleeper.startRoutine(sleeper.tickEverySecond()), 0u);
}

TEST_F(TimingTest, DisablingTheComponentAloneKeepsItsRoutinesRunning) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  clock.startRoutine(clock.tickEverySecond());
  clock.setEnabled(false);
  stepSeconds(1.1);
  EXPECT_EQ(clock.ticks, 1);
}

TEST_F(TimingTest, ARoutineMayStopItselfFromItsOwnBody) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  clock.startRoutine(clock.stopSelfAfterOneTick());
  // Long enough for the second wait to end at 2 s, had the stop not held.
  stepSeconds(3.0);
  EXPECT_EQ(clock.ticks, 1);
  EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(TimingTest, StoppingARoutineLeavesTheOthersRunning) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  Clock& other = spawn("other").addComponent<Clock>();
  const platform::RoutineId ticking = clock.startRoutine(clock.tickEverySecond());
  clock.startRoutine(clock.countThreeFrames());
  other.startRoutine(other.tickEverySecond());
  clock.stopRoutine(ticking);
  clock.stopRoutine(ticking);  // twice is no harm
  stepSeconds(2.1);
  EXPECT_EQ(clock.ticks, 0);
  EXPECT_EQ(clock.framesWaited, 3);
  EXPECT_EQ(other.ticks, 2);
  // The routine left is the one on the other clock: one was stopped by its id and the frame
  // counter ran to its end.
  EXPECT_EQ(engine().scheduler().routineCount(), 1u);
}

TEST_F(TimingTest, ScheduledCallsCanBeAskedAfterAndCancelledByName) {
  Clock& clock = spawn("clock").addComponent<Clock>();
  std::vector<int> order;
  // The calls are registered out of due order, so the recorded order can only come from their
  // delays.
  clock.callAfter("MissionComplete", 3.0f, [&] { order.push_back(3); });
  clock.callAfter("Off", 1.0f, [&] { order.push_back(1); });
  clock.callAfter("Never", 2.0f, [&] { order.push_back(2); });
  EXPECT_TRUE(clock.isCallPending("MissionComplete"));
  clock.cancelCall("Never");
  EXPECT_FALSE(clock.isCallPending("Never"));
  stepSeconds(3.05);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_FALSE(clock.isCallPending("MissionComplete"));
}

TEST_F(TimingTest, BadTimeScalesAreRefusedWithAWarning) {
  // A valid scale other than 1 is set first, to show that a refused value keeps the last one and
  // does not reset it.
  engine().time().setTimeScale(0.5f);
  engine().time().setTimeScale(-1.0f);
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
  // An ASSERT ends the test here, since back() on an empty list would be undefined.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().level, platform::LogLevel::Warning);
}

}  // namespace
