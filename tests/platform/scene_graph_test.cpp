// Finding objects and components, the hierarchy, and templates.
#include <gtest/gtest.h>

#include <functional>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/resources.h"
#include "platform/world.h"
#include "support/engine_fixture.h"

namespace {

// The tests search for this base type and expect to find objects of the derived one too.
class Screen : public platform::Component {};
class MenuScreen : public Screen {};
class Widget : public platform::Component {
 public:
  bool createdWithParent = false;

 protected:
  // Notes the parent at the moment the hook runs, which later parenting cannot change. The
  // template test uses it to see how early the hook came.
  void onCreated() override { createdWithParent = object().parent() != nullptr; }
};

class SceneGraphTest : public testing_support::EngineFixture {};

TEST_F(SceneGraphTest, TagSearchesFindActiveObjectsInCreationOrder) {
  platform::SceneObject& a = spawn("a", "PlayerTeam1");
  spawn("x", "OponentTeam");
  platform::SceneObject& b = spawn("b", "PlayerTeam1");
  platform::SceneObject& hidden = spawn("hidden", "PlayerTeam1");
  // Carries the right tag, but an inactive object must be left out of the results.
  hidden.setActive(false);
  EXPECT_EQ(world().findAllWithTag("PlayerTeam1"), (std::vector<platform::SceneObject*>{&a, &b}));
  EXPECT_EQ(world().findWithTag("PlayerTeam1"), &a);
  EXPECT_EQ(world().findWithTag("Ball"), nullptr);
}

TEST_F(SceneGraphTest, TagSearchesStayRightThroughRetaggingActivationAndDestruction) {
  using List = std::vector<platform::SceneObject*>;
  platform::SceneObject& first = spawn("first");
  platform::SceneObject& second = spawn("second", "Ball");
  platform::SceneObject& holder = spawn("holder");
  // Under a holder, so that the holder alone can later deactivate and destroy it.
  platform::SceneObject& third = spawn("third", "", &holder);
  // Tagged late and out of order, still found in creation order.
  third.setTag("Ball");
  first.setTag("Ball");
  // Third was tagged before first, yet the list follows the order in which the objects were
  // created.
  EXPECT_EQ(world().findAllWithTag("Ball"), (List{&first, &second, &third}));

  first.setTag("MainCamera");
  EXPECT_EQ(world().findWithTag("MainCamera"), &first);
  // Taking a new tag must also remove the object from the old tag's results.
  EXPECT_EQ(world().findAllWithTag("Ball"), (List{&second, &third}));
  holder.setActive(false);
  // Third is still active in itself; its inactive parent is what hides it.
  EXPECT_EQ(world().findAllWithTag("Ball"), (List{&second}));
  holder.setActive(true);
  EXPECT_EQ(world().findAllWithTag("Ball"), (List{&second, &third}));
  world().destroy(second);
  // Checked without a step in between: a destroyed object is out of the searches at once.
  EXPECT_EQ(world().findWithTag("Ball"), &third);
  world().destroy(holder);
  step();
  EXPECT_EQ(world().findWithTag("Ball"), nullptr);
  EXPECT_EQ(world().referencesWithTag("Ball").size(), 0u);
  // Only first is left, and it is tagged MainCamera. The empty tag is searched like any other, so
  // it matches nothing until first's tag is cleared below.
  EXPECT_EQ(world().findAllWithTag(""), (List{}));
  first.setTag("");
  EXPECT_EQ(world().findWithTag(""), &first);
  EXPECT_EQ(world().findWithTag("MainCamera"), nullptr);
}

TEST_F(SceneGraphTest, ComponentSearchesStayRightAsComponentsComeAndGo) {
  using List = std::vector<Screen*>;
  platform::SceneObject& a = spawn("a");
  Screen& plain = a.addComponent<Screen>();
  EXPECT_EQ(world().findComponents<Screen>(), (List{&plain}));
  // Made after the first search, and a derived type: found too, in creation order.
  platform::SceneObject& b = spawn("b");
  MenuScreen& menu = b.addComponent<MenuScreen>();
  // Added to the older object after the menu was made. The expected order shows that the
  // components' own age counts, not that of their objects.
  Screen& later = a.addComponent<Screen>();
  EXPECT_EQ(world().findComponents<Screen>(), (List{&plain, &menu, &later}));
  EXPECT_EQ(world().findComponent<MenuScreen>(), &menu);

  world().destroy(plain);
  // A destroyed component is gone from the searches before the next step.
  EXPECT_EQ(world().findComponent<Screen>(), &menu);
  world().destroy(b);
  step();
  EXPECT_EQ(world().findComponents<Screen>(), (List{&later}));
  EXPECT_EQ(world().findComponent<MenuScreen>(), nullptr);
  EXPECT_EQ(world().findComponent<Widget>(), nullptr);
  world().unloadScene();
  EXPECT_EQ(world().findComponent<Screen>(), nullptr);
  // Made after the unload, to show that searches which came up empty find new components again.
  Screen& fresh = spawn("c").addComponent<Screen>();
  EXPECT_EQ(world().findComponents<Screen>(), (List{&fresh}));
}

TEST_F(SceneGraphTest, TheStructureVersionMovesOnEveryChangeOfTheHierarchy) {
  platform::SceneObject& holder = spawn("holder");
  platform::SceneObject& empty = spawn("empty");
  platform::SceneObject& hidden = spawn("hidden");
  hidden.setActive(false);
  // Filled by the "add to hidden" entry and used by "destroy hidden component", so those two must
  // keep their order. In the same way "disable" needs the Widget that "add" puts on the holder.
  Screen* screen = nullptr;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"create", [&] { spawn("new"); }},
      {"parent", [&] { empty.setParent(&holder); }},
      {"sibling order", [&] { spawn("second", "", &holder).setAsFirstSibling(); }},
      {"deactivate", [&] { empty.setActive(false); }},
      {"add to hidden", [&] { screen = &hidden.addComponent<Screen>(); }},
      {"add", [&] { holder.addComponent<Widget>(); }},
      {"disable", [&] { holder.getComponent<Widget>()->setEnabled(false); }},
      {"destroy hidden component", [&] { world().destroy(*screen); }},
      {"destroy", [&] { world().destroy(empty); }},
  };
  for (const auto& [name, change] : changes) {
    const std::uint64_t before = world().structureVersion();
    change();
    // Only a difference is asked for, not a rise by one, since a change may move the version
    // several times.
    EXPECT_NE(world().structureVersion(), before) << name;
  }
}

TEST_F(SceneGraphTest, ChildrenByIndexNameAndPathInSiblingOrder) {
  platform::SceneObject& button = spawn("Level 1");
  spawn("Label", "", &button);
  platform::SceneObject& stars = spawn("Stars", "", &button);
  platform::SceneObject& lock = spawn("Lock", "", &button);
  platform::SceneObject& star0 = spawn("0", "", &stars);
  EXPECT_EQ(button.child(2), &lock);
  EXPECT_EQ(button.child(3), nullptr);
  EXPECT_EQ(button.findChild("Stars"), &stars);
  // A slash goes down one level for each name, here from the button to its stars and on to the
  // star called 0.
  EXPECT_EQ(button.findChild("Stars/0"), &star0);
  EXPECT_EQ(button.findChild("Stars/9"), nullptr);
  EXPECT_EQ(button.findChild(""), nullptr);

  lock.setAsFirstSibling();
  EXPECT_EQ(lock.siblingIndex(), 0u);
  // Moving the lock to the front pushes Label and Stars back by one; moving it last again restores
  // the order it began with.
  EXPECT_EQ(button.child(0), &lock);
  lock.setAsLastSibling();
  EXPECT_EQ(button.child(2), &lock);
}

TEST_F(SceneGraphTest, ParentingRefusesCycles) {
  platform::SceneObject& a = spawn("a");
  platform::SceneObject& b = spawn("b", "", &a);
  // Would make a child of its own child. The call is refused without disturbing the existing link.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(SceneGraphTest, ComponentsAreFoundByTheirOwnOrABaseType) {
  platform::SceneObject& holder = spawn("screens");
  MenuScreen& menu = holder.addComponent<MenuScreen>();
  EXPECT_EQ(holder.getComponent<Screen>(), &menu);
  EXPECT_EQ(holder.getComponent<Widget>(), nullptr);
  EXPECT_EQ(world().findComponent<MenuScreen>(), &menu);

  holder.setActive(false);
  EXPECT_EQ(world().findComponent<MenuScreen>(), nullptr);
  // The world's search skips inactive objects, while this one includes them when passed true. It
  // also looks at the holder itself, where the menu sits.
  EXPECT_EQ(holder.getComponentInChildren<Screen>(true), &menu);
}

TEST_F(SceneGraphTest, AnObjectsComponentLookupsFollowAddingAndDestroying) {
  platform::SceneObject& holder = spawn("screens");
  // Asked before anything is added, so a remembered "none" would show up as a failure after the
  // next line.
  EXPECT_EQ(holder.getComponent<Screen>(), nullptr);
  MenuScreen& menu = holder.addComponent<MenuScreen>();
  EXPECT_EQ(holder.getComponent<Screen>(), &menu);
  Screen& plain = holder.addComponent<Screen>();
  // Both components match Screen, and the one added first wins.
  EXPECT_EQ(holder.getComponent<Screen>(), &menu);
  world().destroy(menu);
  EXPECT_EQ(holder.getComponent<Screen>(), &plain);
  EXPECT_EQ(holder.getComponent<MenuScreen>(), nullptr);
  step();
  // Asked again after a step, by when the destruction has been carried through, so the answer must
  // hold both before and after it.
  EXPECT_EQ(holder.getComponent<Screen>(), &plain);
  world().destroy(plain);
  EXPECT_EQ(holder.getComponent<Screen>(), nullptr);
}

TEST_F(SceneGraphTest, TheMainCameraIsTheFirstEnabledOneTaggedSoAndTheDeepestDraws) {
  auto& first = spawn("first", "MainCamera").addComponent<platform::Camera>();
  auto& second = spawn("second", "MainCamera").addComponent<platform::Camera>();
  // Has no tag: it can never be the main camera here, but it can be the one that draws.
  auto& overlay = spawn("overlay").addComponent<platform::Camera>();
  EXPECT_EQ(platform::mainCamera(engine()), &first);
  first.setEnabled(false);
  EXPECT_EQ(platform::mainCamera(engine()), &second);
  second.object().setActive(false);
  // The overlay is still enabled, but without the tag it does not stand in as the main camera.
  EXPECT_EQ(platform::mainCamera(engine()), nullptr);
  first.setEnabled(true);
  EXPECT_EQ(platform::mainCamera(engine()), &first);

  EXPECT_EQ(platform::drawingCamera(engine()), &first);
  overlay.depth = 1;
  // The greater depth decides which camera draws, even against the main one.
  EXPECT_EQ(platform::drawingCamera(engine()), &overlay);
}

TEST_F(SceneGraphTest, TemplatesBuildWholeTreesBeforeTheirCreationHooksRun) {
  engine().resources().addTemplate("coin", [](platform::Engine& e) -> platform::SceneObject& {
    platform::SceneObject& root = e.world().create("coin");
    platform::SceneObject& face = e.world().create("face");
    // Added before face has a parent. A hook run right here would see none, so the check below
    // passes only if hooks wait until the builder has returned the whole tree.
    face.addComponent<Widget>();
    face.setParent(&root, false);
    return root;
  });
  platform::SceneObject* coin = engine().resources().instantiate("coin");
  ASSERT_NE(coin, nullptr);
  ASSERT_EQ(coin->childCount(), 1u);
  EXPECT_TRUE(coin->child(0)->getComponent<Widget>()->createdWithParent);

  // An unknown name gives null and an error in the log.
  EXPECT_EQ(engine().resources().instantiate("no such"), nullptr);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "No template \"no such\""));
}

}  // namespace
