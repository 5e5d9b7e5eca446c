// Hook order, activation and destruction as the frame loop runs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/immediate_gui.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::Engine;
using platform::GuiPass;

using Journal = std::vector<std::string>;

// Writes "<label>:<hook>" for every hook it receives into a shared journal, which it
// keeps alive: the engine's teardown still calls hooks after the test body is gone.
class Recorder : public platform::Component {
 public:
  Recorder(std::shared_ptr<Journal> journal, std::string label)
      : journal_(std::move(journal)), label_(std::move(label)) {}

  int designerValue = 0;
  // Stays -1 until onCreated runs, so a test can tell "not created yet" from a designer value that
  // was still 0 at creation.
  int valueSeenAtCreation = -1;

 protected:
  void onCreated() override {
    valueSeenAtCreation = designerValue;
    note("created");
  }
  void onEnabled() override { note("enabled"); }
  void onDisabled() override { note("disabled"); }
  void onFirstFrame() override { note("first"); }
  void onFixedStep() override { note("fixed"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onGui() override {
    // onGui runs twice in a frame, so the pass is written into the entry to tell the two calls
    // apart. Whatever is not Layout is noted as repaint.
    note(engine().guiPass() == GuiPass::Layout ? "gui-layout" : "gui-repaint");
  }
  void onDestroyed() override { note("destroyed"); }

 private:
  void note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
  std::shared_ptr<Journal> journal_;
  std::string label_;
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  std::shared_ptr<Journal> shared = std::make_shared<Journal>();
  // Must stay declared after shared: members are initialised in order of declaration, and this
  // reference is bound to what shared points to.
  Journal& journal = *shared;
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInHouseOrder) {
  spawn("a").addComponent<Recorder>(shared, "a");
  // Three frames of 1/60 s give the first fixed step of 0.02 s in the second frame.
  step(2);
  // Created and enabled are noted by addComponent itself, before any frame. The first frame has
  // 0.0167 s on the clock, short of 0.02, so no fixed step; the second reaches 0.0333 s, which
  // gives one, run ahead of that frame's own hook. The first-frame hook does not come again.
  const std::vector<std::string> expected{
      "a:created",     "a:enabled", "a:first", "a:frame", "a:late",       "a:gui-layout",
      "a:gui-repaint", "a:fixed",   "a:frame", "a:late",  "a:gui-layout", "a:gui-repaint"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, ComponentsOfOnePhaseRunInCreationOrder) {
  platform::SceneObject& first = spawn("first");
  platform::SceneObject& second = spawn("second");
  // Added to the second object first on purpose: the order follows when the components were made,
  // not when their objects were.
  second.addComponent<Recorder>(shared, "b");
  first.addComponent<Recorder>(shared, "a");
  // Drops the created and enabled entries, so index 0 is the first hook of the frame. Both
  // first-frame hooks run before either frame hook; they are not paired up by component.
  journal.clear();
  step();
  EXPECT_EQ(journal[0], "b:first");
  EXPECT_EQ(journal[1], "a:first");
  EXPECT_EQ(journal[2], "b:frame");
  EXPECT_EQ(journal[3], "a:frame");
}

// Hooks a class inherits from a base of its own, overridden there in public or in private.
class CountsFrames : public platform::Component {
 public:
  int frames = 0;
  int guis = 0;
  void onGui() override { ++guis; }

 private:
  void onFrame() override { ++frames; }
};
// Overrides nothing itself, so its hooks are found only if the engine looks through the bases
// between this class and Component.
class Inherits : public CountsFrames {};
class Silent : public platform::Component {};

TEST_F(LifecycleTest, HooksInheritedFromAnyBaseButTheEngineOwnAreCalled) {
  platform::SceneObject& object = spawn("holder");
  Inherits& inherits = object.addComponent<Inherits>();
  // Has no hooks of its own and sits between two components that do, to show that it does not get
  // in the way of either.
  object.addComponent<Silent>();
  CountsFrames& own = object.addComponent<CountsFrames>();
  step(2);
  EXPECT_EQ(inherits.frames, 2);
  // Two frames with a layout and a repaint pass each make four calls.
  EXPECT_EQ(inherits.guis, 4);
  EXPECT_EQ(own.frames, 2);
}

TEST_F(LifecycleTest, BuildScopeDefersCreationUntilTheDesignerValuesAreSet) {
  Recorder* recorder = nullptr;
  build([&] {
    // Inside the scope addComponent already returns the live component, with its hooks still
    // waiting. That gap is what lets the value be set on the next line before onCreated reads it.
    recorder = &spawn("a").addComponent<Recorder>(shared, "a");
    recorder->designerValue = 7;
    EXPECT_TRUE(journal.empty());
  });
  EXPECT_EQ(recorder->valueSeenAtCreation, 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivationAndGetNoFrames) {
  platform::SceneObject& parent = spawn("parent");
  platform::SceneObject& child = spawn("child", "", &parent);
  // Switched off before the recorder is added; otherwise addComponent would run created and
  // enabled at once.
  parent.setActive(false);
  child.addComponent<Recorder>(shared, "c");
  step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why switching the parent back on is
  // enough to wake it.
  EXPECT_TRUE(child.activeSelf());

  parent.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:enabled"}));
  step();
  EXPECT_EQ(journal[2], "c:first");

  journal.clear();
  parent.setActive(false);
  step();
  // The step after the switch-off adds nothing: no frame, late or GUI hook reaches an object under
  // an inactive parent.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
  Recorder* recorder = nullptr;
  build([&] {
    recorder = &spawn("a").addComponent<Recorder>(shared, "a");
    // Disabled before the scope ends, so creation finds it that way: the active object still gets
    // onCreated, but enabled and first-frame wait for setEnabled(true).
    recorder->setEnabled(false);
  });
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created"}));
  recorder->setEnabled(true);
  step();
  EXPECT_EQ(journal[1], "a:enabled");
  EXPECT_EQ(journal[2], "a:first");
}

TEST_F(LifecycleTest, DestroyedObjectsReadEmptyAtOnceAndAreReapedAtFrameEnd) {
  platform::SceneObject& parent = spawn("parent");
  platform::SceneObject& child = spawn("child", "", &parent);
  Recorder& recorder = child.addComponent<Recorder>(shared, "c");
  platform::ObjectRef parentRef(parent);
  platform::Ref<Recorder> recorderRef(recorder);
  step();
  journal.clear();

  // Destroying the parent takes the child with it. Within this call both references turn empty and
  // the child's recorder is disabled, while onDestroyed waits for the end of the next frame.
  world().destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"}));
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled", "c:destroyed"}));
  // Nothing else was spawned in this test, so zero means that parent and child have both been
  // reaped.
  EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterADelayWaitsInGameTime) {
  platform::SceneObject& doomed = spawn("doomed");
  platform::ObjectRef ref(doomed);
  world().destroy(doomed, 0.5f);
  stepSeconds(0.45);
  EXPECT_TRUE(ref);
  // At scale 0 the two seconds stepped below add nothing to the delay, which stays at about 0.45
  // of its 0.5 s. Back at scale 1, another 0.1 s brings it to 0.55 and the object goes.
  engine().time().setTimeScale(0.0f);
  stepSeconds(2.0);
  EXPECT_TRUE(ref);
  engine().time().setTimeScale(1.0f);
  stepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ASlotReusedByANewObjectDoesNotReviveAnOldReference) {
  platform::ObjectRef old(spawn("old"));
  world().destroy(*old);
  // The frame's end reaps the old object, so its slot is free before the next spawn. Without this
  // step the new object could not take that slot and the test would prove nothing.
  step();
  platform::SceneObject& fresh = spawn("fresh");
  EXPECT_FALSE(old);
  EXPECT_FALSE(old == &fresh);
}

}  // namespace
