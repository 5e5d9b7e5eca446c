// The keyboard's and gamepad's focus on the screen UI: it moves to the nearest control in
// the direction asked, presses what it is on and takes that key, goes back by the topmost
// way back, follows panels that open and close, and shows only while keys are in use.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/ui/screen_ui.h"
#include "ui_fixture.h"

namespace {

using platform::Key;
using platform::Vec2;

class KeyFocusTest : public testing_support::UiTest {
 protected:
  // Play, Settings and Exit in a column, Left beside Settings; each counts its clicks.
  KeyFocusTest() {
    for (const auto& [label, at] : std::map<std::string, Vec2>{{"Play", {0.0f, 150.0f}},
                                                               {"Settings", {0.0f, 0.0f}},
                                                               {"Exit", {0.0f, -150.0f}},
                                                               {"Left", {-400.0f, 20.0f}}}) {
      add(label, at);
    }
    settle();
  }
  platform::Button& add(const std::string& label, Vec2 at,
                        platform::SceneObject* parent = nullptr) {
    platform::Button& button = makeButton(label.c_str(), at, parent);
    button.onClick.add([this, label] { ++clicks[label]; });
    return button;
  }
  // A panel that has just shown ignores presses for a moment.
  void settle() { stepSeconds(0.5); }
  std::string focused() {
    const platform::FocusTarget* target = engine().screenUi().focused();
    if (!target || !target->control) return "";
    return target->control->object().name();
  }

  std::map<std::string, int> clicks;
};

TEST_F(KeyFocusTest, ArrowsLettersAndTheStickMoveToTheNearestControlThatWay) {
  // The first control of the screen, in the order it is drawn, has the focus to begin with.
  EXPECT_EQ(focused(), "Exit");
  struct Case {
    Key key;
    const char* then;
  };
  for (const Case& step :
       {Case{Key::Up, "Settings"}, Case{Key::W, "Play"},
        Case{Key::Up, "Play"},  // nothing further up: it stays
        Case{Key::S, "Settings"}, Case{Key::A, "Left"}, Case{Key::Right, "Settings"},
        Case{Key::Down, "Exit"}, Case{Key::Left, "Left"}, Case{Key::D, "Settings"}}) {
    tapKey(step.key);
    EXPECT_EQ(focused(), step.then) << "after key " << static_cast<int>(step.key);
  }
  // The stick moves once as it leans, again only when it leans anew.
  input().setStick({0.0f, 0.9f});
  step(3);
  EXPECT_EQ(focused(), "Play");
  input().setStick({0.0f, 0.0f});
  step();
  input().setStick({-0.2f, -0.8f});
  step();
  EXPECT_EQ(focused(), "Settings");
  input().setStick({0.0f, 0.0f});
  step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyFocusTest, AHeldDirectionRepeatsAfterAPause) {
  tapKey(Key::Up);
  tapKey(Key::Up);
  ASSERT_EQ(focused(), "Play");
  input().pressKey(Key::Down);
  stepSeconds(0.3);
  EXPECT_EQ(focused(), "Settings");  // once at the press, not yet again
  stepSeconds(0.3);
  EXPECT_EQ(focused(), "Exit");
  input().releaseKey(Key::Down);
}

TEST_F(KeyFocusTest, EnterSpaceAndThePadsAPressTheFocusAndTakeTheKey) {
  for (Key press : {Key::Enter, Key::Space}) {
    clicks.clear();
    input().pressKey(press);
    step();
    EXPECT_EQ(clicks["Exit"], 1);
    // The game does not see the key as its own: no pass when Space kicks off.
    EXPECT_FALSE(input().keyPressed(press));
    EXPECT_FALSE(input().keyHeld(press));
    step();
    EXPECT_FALSE(input().keyHeld(press));
    input().releaseKey(press);
    step();
    EXPECT_FALSE(input().keyReleased(press));
    EXPECT_EQ(clicks["Exit"], 1);
  }
  // Escape with no way back on the screen is left to the game (a match pauses on it).
  input().pressKey(Key::Escape);
  step();
  EXPECT_TRUE(input().keyHeld(Key::Escape));
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(KeyFocusTest, EscapeAndThePadsBPressTheTopmostWayBackWhereverTheFocusIs) {
  platform::Button& back = add("Back", {-500.0f, -300.0f});
  back.cancels = true;
  back.navigable = false;  // pressed by Escape only, never focused
  for (Key key : {Key::Escape, Key::Backspace}) {
    input().pressKey(key);
    step();
    EXPECT_FALSE(input().keyHeld(key));
    input().releaseKey(key);
    step();
  }
  EXPECT_EQ(clicks["Back"], 2);
  tapKey(Key::Left);
  tapKey(Key::Down);
  EXPECT_NE(focused(), "Back");
}

TEST_F(KeyFocusTest, APanelThatOpensTakesTheFocusAndGivesItBackWhenItCloses) {
  tapKey(Key::Up);
  ASSERT_EQ(focused(), "Settings");
  // A panel over the whole screen, as a pop-up is: what lies under it cannot be reached.
  platform::SceneObject& panel = spawn("Panel", "", canvas);
  auto& rect = panel.addComponent<platform::RectTransform>();
  rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.setSizeDelta({0.0f, 0.0f});
  panel.addComponent<platform::Image>();
  panel.addComponent<platform::CanvasGroup>();
  add("Yes", {-150.0f, 0.0f}, &panel);
  add("No", {150.0f, 0.0f}, &panel);
  step();
  EXPECT_EQ(focused(), "Yes");
  tapKey(Key::Up);
  tapKey(Key::Left);
  EXPECT_EQ(focused(), "Yes");
  // Just shown, it ignores a press a moment; then it takes one.
  tapKey(Key::Enter);
  EXPECT_TRUE(clicks.empty());
  settle();
  tapKey(Key::Right);
  tapKey(Key::Enter);
  EXPECT_EQ(clicks["No"], 1);

  panel.setActive(false);
  step();
  EXPECT_EQ(focused(), "Settings");
}

// An offer over play that goes on: the focus comes when the player moves there, and Space
// still passes; Enter chooses.
TEST_F(KeyFocusTest, AControlOverPlayIsFocusedOnlyWhenThePlayerMovesThereAndEnterPressesIt) {
  platform::SceneObject& offer = spawn("Offer", "", canvas);
  offer.addComponent<platform::RectTransform>().setSizeDelta({0.0f, 0.0f});
  offer.addComponent<platform::CanvasGroup>();
  add("Watch", {0.0f, -300.0f}, &offer).overPlay = true;
  step();
  settle();
  EXPECT_EQ(focused(), "");
  input().pressKey(Key::Space);  // still passing: it reaches the game
  step();
  EXPECT_TRUE(input().keyHeld(Key::Space));
  input().releaseKey(Key::Space);
  step();
  tapKey(Key::Down);
  EXPECT_EQ(focused(), "Watch");
  tapKey(Key::Space);
  EXPECT_EQ(clicks["Watch"], 0);
  tapKey(Key::Enter);
  EXPECT_EQ(clicks["Watch"], 1);
}

TEST_F(KeyFocusTest, TheFocusReachesTheImmediateGuiAndShowsOnlyWhileKeysAreInUse) {
  auto& gui = spawn("gui").addComponent<testing_support::GuiUser>();
  step();
  // From Exit to Left, to the toggle above it, to "Prev" in the top-left corner.
  tapKey(Key::Left);
  tapKey(Key::Up);
  tapKey(Key::Up);

  const platform::FocusTarget* target = engine().screenUi().focused();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->caption, "Prev");
  tapKey(Key::Enter);
  EXPECT_EQ(gui.clicks, 1);

  auto rimColoured = [&] {
    int count = 0;
    for (const platform::UiDrawCommand& command : engine().screenUi().drawList())
      count += command.color == platform::Vec4(1.0f, 0.82f, 0.15f, 1.0f) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(rimColoured(), 4);
  input().setDeviceInUse(platform::InputDevice::Touch);
  EXPECT_EQ(rimColoured(), 0);
  input().setDeviceInUse(platform::InputDevice::Gamepad);
  EXPECT_EQ(rimColoured(), 4);
}

}  // namespace
