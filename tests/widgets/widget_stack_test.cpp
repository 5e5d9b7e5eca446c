// The widget stack: pushes, pops, reuse of pooled panels, failed pushes, and the
// designers' database operations.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "widgets/settings_widgets.h"
#include "widgets/widget_fixture.h"

namespace {

using Orvix::Widget::WidgetData;
using Orvix::Widget::WidgetDatabase;
using Orvix::Widget::WidgetName;
using testing_support::CountingWidget;

class WidgetStackTest : public testing_support::WidgetFixture {
 protected:
  // Returns whatever is on top afterwards, so a push that failed would hand back the previous top,
  // not null. Tests that need a new panel compare the result with the earlier one.
  CountingWidget* push(WidgetName id, bool lastActive = false, bool lastInteractive = false,
                       bool firstChild = false) {
    manager().Push(id, true, lastActive, lastInteractive, firstChild);
    return top();
  }
  static bool interactable(const CountingWidget& widget) {
    return widget.object().getComponent<platform::CanvasGroup>()->interactable;
  }
  std::size_t stackSize() { return manager().m_stack.size(); }
};

// IsActive() changes as soon as a widget is covered, while its object stays active until the hide
// has played. That is why the object's state is checked only after settle().
TEST_F(WidgetStackTest, PushShowsOverThePreviousAndPopBringsItBack) {
  CountingWidget* menu = push(WidgetName::MainMenu);
  settle();
  CountingWidget* save = push(WidgetName::SaveSetting);
  ASSERT_NE(save, menu);
  EXPECT_EQ(save->object().parent(), canvas);
  EXPECT_TRUE(save->IsActive());
  EXPECT_FALSE(menu->IsActive());
  settle();
  EXPECT_FALSE(menu->object().activeSelf());  // hidden at the end of its animation

  const platform::ObjectRef popped(save->object());
  manager().Pop(true);
  EXPECT_EQ(top(), menu);
  EXPECT_TRUE(menu->object().activeSelf());
  EXPECT_TRUE(interactable(*menu));
  EXPECT_TRUE(popped);  // still playing its hide animation
  // Neither entry is marked for pooling in the database, yet both are counted: m_pooledWidgets
  // also tracks panels that will be destroyed. The count drops to 1 when the popped one goes.
  EXPECT_EQ(manager().m_pooledWidgets.size(), 2u);
  settle();
  EXPECT_FALSE(popped);
  EXPECT_EQ(manager().m_pooledWidgets.size(), 1u);
}

// One instance serves both pushes, but Init() runs on each, hence 2. No time passes between the
// second push and the first scale check, so it sees the show's starting scale of 0.
TEST_F(WidgetStackTest, APooledWidgetIsReusedAndShownAgainWithItsAnimation) {
  CountingWidget* audio = push(WidgetName::AudioSetting);
  settle();
  manager().Pop(false);
  settle();
  EXPECT_FALSE(audio->object().activeSelf());
  EXPECT_EQ(audio->object().transform().localScale(), platform::Vec3(0.0f));

  EXPECT_EQ(push(WidgetName::AudioSetting), audio);
  EXPECT_EQ(audio->inits, 2);
  EXPECT_EQ(audio->object().transform().localScale(), platform::Vec3(0.0f));  // the show starts
  settle();
  EXPECT_EQ(audio->object().transform().localScale(), platform::Vec3(1.0f));
  EXPECT_EQ(manager().m_pooledWidgets.size(), 1u);
}

// The two flags act on the widget being covered: lastActive keeps its object visible,
// lastInteractive decides whether its canvas group still takes input. Popping the cover gives the
// input back at once, with no step in between.
TEST_F(WidgetStackTest, CoveredWidgetsCanStayInViewWithoutTakingInput) {
  CountingWidget* menu = push(WidgetName::MainMenu);
  push(WidgetName::SaveSetting, /*lastActive=*/true, /*lastInteractive=*/false);
  settle();
  EXPECT_TRUE(menu->object().activeSelf());
  EXPECT_FALSE(interactable(*menu));
  manager().Pop(WidgetName::SaveSetting, false);
  EXPECT_TRUE(interactable(*menu));
}

// The settle() lets the menu's hide finish, so finding its object active afterwards can only come
// from the pop. The stack keeps both entries although the second widget has been shown.
TEST_F(WidgetStackTest, PopByIdShowsTheSecondWidgetEvenWhenTheIdIsNotStacked) {
  CountingWidget* menu = push(WidgetName::MainMenu);
  push(WidgetName::SaveSetting);
  settle();
  manager().Pop(WidgetName::AudioSetting, false);
  EXPECT_TRUE(menu->object().activeSelf());
  EXPECT_TRUE(log.contains("There is no Active Widget by this Id: AudioSetting"));
  EXPECT_EQ(stackSize(), 2u);
}

// The same instance fills two of the three stack entries. Popping by id removes just one, 3 to 2,
// so GetWidget() still finds the panel through the other.
TEST_F(WidgetStackTest, PopByIdTakesOneEntryOfAPooledWidgetStackedTwice) {
  push(WidgetName::MainMenu);
  CountingWidget* audio = push(WidgetName::AudioSetting);
  EXPECT_EQ(push(WidgetName::AudioSetting), audio);
  ASSERT_EQ(stackSize(), 3u);
  manager().Pop(WidgetName::AudioSetting, false);
  EXPECT_EQ(stackSize(), 2u);
  EXPECT_EQ(manager().GetWidget(WidgetName::AudioSetting), audio);
}

TEST_F(WidgetStackTest, AWidgetShownAgainDuringItsHideStaysShown) {
  push(WidgetName::MainMenu);
  CountingWidget* audio = push(WidgetName::AudioSetting);
  settle();
  manager().Pop(true);
  // Stops 0.1 s into the 0.2 s hide. The settle() after the new push runs 0.3 s, well past the
  // moment the interrupted hide would have ended, so a leftover end-of-hide step would show up as
  // an inactive panel.
  stepSeconds(kAnimation / 2);
  EXPECT_EQ(push(WidgetName::AudioSetting), audio);
  settle();
  EXPECT_TRUE(audio->object().activeSelf());
  EXPECT_EQ(audio->object().transform().localScale(), platform::Vec3(1.0f));
}

// The two Pop overloads log different messages for an empty stack, so both texts are looked for.
TEST_F(WidgetStackTest, PoppingAnEmptyStackOnlySaysSo) {
  manager().Pop(false);
  manager().Pop(WidgetName::MainMenu, false);
  EXPECT_TRUE(log.contains("There is no more Widget in stack:"));
  EXPECT_TRUE(log.contains("There is no more item in stack:"));
  EXPECT_EQ(stackSize(), 0u);
}

TEST_F(WidgetStackTest, AfterUnwindingAPooledIdIsBuiltAnew) {
  CountingWidget* first = push(WidgetName::AudioSetting);
  const platform::Ref<CountingWidget> old(first);
  manager().UnWindStack();
  EXPECT_EQ(stackSize(), 0u);
  // Unwinding empties the stack at once, but the object is checked only after a step, when its
  // destruction has taken effect.
  step();
  EXPECT_FALSE(old);
  CountingWidget* second = push(WidgetName::AudioSetting);
  ASSERT_NE(second, nullptr);
  // Unwinding leaves the dead reference in slot 0, so the rebuilt panel lands in slot 1. Code that
  // walks m_pooledWidgets has to expect empty entries.
  ASSERT_EQ(manager().m_pooledWidgets.size(), 2u);
  EXPECT_FALSE(manager().m_pooledWidgets[0]);
  EXPECT_EQ(manager().m_pooledWidgets[1].get(), second);
}

TEST_F(WidgetStackTest, AFirstChildPushIsDrawnBehindButIsTheTop) {
  push(WidgetName::MainMenu);
  // Both flags are true so the menu stays in view. Sibling order and stack order are separate: the
  // new panel is child 0 of its parent and still the front of the stack.
  CountingWidget* behind = push(WidgetName::SaveSetting, true, true, /*firstChild=*/true);
  EXPECT_EQ(behind->object().siblingIndex(), 0u);
  EXPECT_EQ(top(), behind);
}

TEST_F(WidgetStackTest, AWidgetWithoutAnimationsGoesAtOnce) {
  push(WidgetName::MainMenu);
  CountingWidget* still = push(WidgetName::MiniGame);
  // No step follows the pop, so a panel without a WidgetTween must be gone by the time Pop
  // returns.
  const platform::ObjectRef popped(still->object());
  manager().Pop(true);
  EXPECT_FALSE(popped);
}

// Waiting for a hide to end would keep these panels alive forever, as no hide starts. The second
// case also has an earlier hide that did finish, which must not be mistaken for the one this pop
// asks for.
TEST_F(WidgetStackTest, AWidgetWithNothingToPlayAsItHidesGoesAtOnce) {
  struct Case {
    const char* what;
    WidgetName id;
  };
  for (const Case& c :
       {Case{"its animations all switched off", WidgetName::MiniGame},
        Case{"its hide played long ago, now switched off", WidgetName::SaveSetting}}) {
    SCOPED_TRACE(c.what);
    push(WidgetName::MainMenu);
    CountingWidget* panel = push(c.id);
    if (c.id == WidgetName::MiniGame) {
      panel->object().addComponent<Orvix::Widget::WidgetTween>();
    } else {
      // Covered with its hide played to the end, then shown again.
      push(WidgetName::AudioSetting);
      settle();
      manager().Pop(false);
      // Switched off only now, after the cover's push has used the scale animation to hide the
      // panel once.
      panel->Tweens()->IsScale = false;
    }
    const platform::ObjectRef popped(panel->object());
    manager().Pop(true);
    step();
    EXPECT_FALSE(popped);
    EXPECT_EQ(manager().GetPooledWidget(c.id), nullptr);
    // Both cases share one manager, so the stack is emptied and a step lets the destruction happen
    // before the next case pushes MainMenu again.
    manager().UnWindStack();
    step();
  }
}

// Runs both Pop overloads against a pooled and an unpooled id. Either way the object must outlive
// the pop until its hide ends; only then do the outcomes differ.
TEST_F(WidgetStackTest, EitherPopDestroysAWidgetThatIsNotPooledOnceHiddenAndKeepsAPooledOne) {
  struct Case {
    const char* what;
    WidgetName id;
    bool byId;
    bool kept;
  };
  for (const Case& c : {Case{"not pooled, the top popped", WidgetName::SaveSetting, false, false},
                        Case{"not pooled, popped by id", WidgetName::SaveSetting, true, false},
                        Case{"pooled, the top popped", WidgetName::AudioSetting, false, true},
                        Case{"pooled, popped by id", WidgetName::AudioSetting, true, true}}) {
    SCOPED_TRACE(c.what);
    push(WidgetName::MainMenu);
    CountingWidget* panel = push(c.id);
    settle();
    // Held as an ObjectRef because it turns false when the object is destroyed, whereas the raw
    // panel pointer would dangle.
    const platform::ObjectRef popped(panel->object());
    if (c.byId) {
      manager().Pop(c.id, false);
    } else {
      manager().Pop(false);
    }
    EXPECT_TRUE(popped) << "still playing its hide";
    settle();
    // An assertion, since the block below dereferences popped and must not run if a panel that
    // should be kept is gone.
    ASSERT_EQ(static_cast<bool>(popped), c.kept);
    EXPECT_EQ(manager().GetPooledWidget(c.id) != nullptr, c.kept);
    if (c.kept) {
      EXPECT_FALSE(popped->activeSelf());
    }
    manager().UnWindStack();
    step();
  }
}

// Unlike a pooled panel, one that is closing for good is not taken back. For a while two
// SaveSetting panels exist: the old one finishing its hide and the new one, whose single Init()
// shows it is fresh.
TEST_F(WidgetStackTest, AWidgetThatIsNotPooledReopenedDuringItsHideIsBuiltAnew) {
  push(WidgetName::MainMenu);
  CountingWidget* first = push(WidgetName::SaveSetting);
  settle();
  const platform::ObjectRef old(first->object());
  manager().Pop(true);
  stepSeconds(kAnimation / 2);
  CountingWidget* reopened = push(WidgetName::SaveSetting);
  ASSERT_NE(reopened, nullptr);
  // The old panel is still alive here, 0.1 s into its hide, so the two addresses can be compared
  // without the memory having been reused.
  EXPECT_NE(reopened, first);
  EXPECT_EQ(reopened->inits, 1);
  settle();
  EXPECT_FALSE(old) << "the one closed goes at the end of its hide";
  EXPECT_EQ(top(), reopened);
  EXPECT_TRUE(reopened->object().activeSelf());
  EXPECT_EQ(reopened->object().transform().localScale(), platform::Vec3(1.0f));
}

TEST_F(WidgetStackTest, AFailedPushLeavesTheStackAndItsTopAsTheyWere) {
  CountingWidget* menu = push(WidgetName::MainMenu);
  // GameSetting fails at the database lookup, Setting only once its template turns out to hold no
  // widget. Both pushes ask for the top to be hidden, so the menu staying active shows that a
  // failure does not cover it.
  for (WidgetName broken : {WidgetName::GameSetting, WidgetName::Setting}) {
    manager().Push(broken, false, false, false, false);
    EXPECT_EQ(top(), menu);
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_TRUE(menu->IsActive());
  }
  EXPECT_TRUE(log.contains("Widget GameSetting has no entry in the widget database"));
  EXPECT_TRUE(log.contains("Widget Setting: template panels/empty holds no widget"));
  EXPECT_EQ(stackSize(), 1u);
}

TEST_F(WidgetStackTest, UpdateAndLookUpFindOnlyStackedWidgets) {
  push(WidgetName::MainMenu);
  EXPECT_NE(manager().GetWidget(WidgetName::MainMenu), nullptr);
  EXPECT_EQ(manager().GetWidget(WidgetName::MiniGame), nullptr);
  // MainMenu is not marked for pooling, but a live panel is found by this lookup too.
  EXPECT_NE(manager().GetPooledWidget(WidgetName::MainMenu), nullptr);
  manager().UpdateWidget(WidgetName::MiniGame);  // nothing stacked under that name: no call
}

// Two widgets are stacked so that one remains after the first click. Were the handler still
// attached after Reset(), the second click would take the count from 1 to 0.
TEST_F(WidgetStackTest, APopUpClosesTheTopUntilItsHandlerIsTakenOff) {
  push(WidgetName::MainMenu);
  push(WidgetName::SaveSetting);
  Orvix::Widget::wPopUp* popUp = nullptr;
  platform::Button* close = nullptr;
  build([&] {
    close = &spawn("Close", "", canvas).addComponent<platform::Button>();
    popUp = &spawn("Pop Up", "", canvas).addComponent<Orvix::Widget::wPopUp>();
    popUp->m_closeButton = close;
  });
  close->click();
  EXPECT_EQ(stackSize(), 1u);
  popUp->Reset();
  close->click();
  EXPECT_EQ(stackSize(), 1u);
}

// Built on the bare engine fixture because WidgetFixture would already have made a tagged canvas
// and a manager, leaving nothing to test about their set-up.
class WidgetManagerSetUp : public testing_support::EngineFixture {};

TEST_F(WidgetManagerSetUp, WithoutAParentCanvasItSaysWhatToTag) {
  build([&] { spawn("Widget Manager").addComponent<Orvix::Widget::WidgetManager>(); });
  EXPECT_TRUE(log.contains("Create new tag Parent & assign it to Canvas(parent):"));
}

TEST_F(WidgetManagerSetUp, ASecondManagerRemovesItself) {
  Orvix::Widget::WidgetManager* first = nullptr;
  build([&] {
    spawn("Canvas", "Parent");
    first = &spawn("Widget Manager").addComponent<Orvix::Widget::WidgetManager>();
  });
  // Declared outside the build so it can be checked afterwards; it turns false once the second
  // manager's object is destroyed, while Instance() keeps returning the first.
  platform::ObjectRef copy;
  build([&] {
    copy = &spawn("Widget Manager 2");
    copy->addComponent<Orvix::Widget::WidgetManager>();
  });
  EXPECT_FALSE(copy);
  EXPECT_EQ(Orvix::Widget::WidgetManager::Instance(engine()), first);
}

TEST(WidgetDatabaseTest, MaintenanceOperations) {
  WidgetDatabase database;
  database.Add({WidgetName::Setting, "a", false});
  database.Add({WidgetName::MiniGame, "b", true});
  database.Add({WidgetName::AudioSetting, "c", false});
  database.Add({WidgetName::SaveSetting, "d", false});
  EXPECT_EQ(database.COUNT(), 4);
  // Sorts by the name of the id, not by path: by path the order would be a, b, c, d, but the
  // result is c, b, d, a.
  database.SortAlphabeticallyAtoZ();
  std::vector<WidgetName> order;
  for (const WidgetData& entry : database.GetDatabase())
    order.push_back(entry.Id);
  EXPECT_EQ(order, (std::vector<WidgetName>{WidgetName::AudioSetting, WidgetName::MiniGame,
                                            WidgetName::SaveSetting, WidgetName::Setting}));
  EXPECT_TRUE(database.Remove({WidgetName::MiniGame, "b", true}));
  EXPECT_FALSE(database.Remove({WidgetName::MiniGame, "b", true}));
  EXPECT_EQ(database.GameUI(0).perfabPath, "c");
  EXPECT_THROW(database.GameUI(-1), std::out_of_range);
  // Three entries are left after the removal, so 3 is the first index past the end; the valid ones
  // are 0 to 2.
  EXPECT_THROW(database.RemoveAt(3), std::out_of_range);
  database.RemoveAt(0);
  EXPECT_EQ(database.COUNT(), 2);
}

}  // namespace
