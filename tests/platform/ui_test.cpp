// The retained screen UI: anchored layout, pointer routing to the topmost control, canvas
// groups, and the immediate-mode GUI with its screen textures.
#include <gtest/gtest.h>

#include "platform/gui/immediate_gui.h"
#include "platform/gui/screen_texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "platform/ui/selectable.h"
#include "support/engine_fixture.h"
#include "ui_fixture.h"

namespace {

using platform::Vec2;

using testing_support::GuiUser;
using testing_support::UiTest;

// Builds small scenes of UI elements, drives them with simulated fingers, a mouse or direct taps,
// and checks the resulting bounds, hits, handler calls and draw lists. The expected numbers rest
// on a starting screen of 1280 by 720 with y up, so an element left at the centre of the canvas
// sits at (640, 360). Changed sizes, anchors and parents reach the screen bounds through a layout,
// which a test gets from step() or by calling layout() itself. The immediate-mode GUI keeps a draw
// list of its own, apart from the one the canvas elements share.
TEST_F(UiTest, AnchorsPlaceElementsAndFollowTheScreenSize) {
  platform::SceneObject& corner = spawn("pause", "", canvas);
  auto& rect = corner.addComponent<platform::RectTransform>();
  rect.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect.setPivot({1.0f, 1.0f});
  rect.setSizeDelta({100.0f, 50.0f});
  rect.setAnchoredPosition({-10.0f, -10.0f});
  // Anchor and pivot are both the top-right corner, so the pivot lands at (1280 - 10, 720 - 10) =
  // (1270, 710), and taking off the size gives a lower-left corner of (1170, 660).
  EXPECT_EQ(rect.screenBounds(), (platform::Rect{1170.0f, 660.0f, 100.0f, 50.0f}));

  // A screen twice as tall doubles the canvas scale; the element stays in its corner.
  engine().screen() = {2560, 1440};
  // No frame runs in this test, so the new screen size has to be laid out by hand before the
  // bounds are read.
  engine().screenUi().layout();
  const platform::Rect bounds = rect.screenBounds();
  // At scale 2 the offset and the size both double: 2560 - 20 - 200 = 2340, and 1440 - 20 - 100 =
  // 1320. The anchored position itself stays in canvas units and must not change.
  EXPECT_NEAR(bounds.x, 2340.0f, 1e-3f);
  EXPECT_NEAR(bounds.y, 1320.0f, 1e-3f);
  EXPECT_NEAR(bounds.width, 200.0f, 1e-3f);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(-10.0f, -10.0f));
}

TEST_F(UiTest, TheCanvasKeepsItsReferenceSizeInViewOnNarrowAndTallScreens) {
  // A row as wide as the reference canvas, at its top: whole on every screen.
  platform::SceneObject& row = spawn("row", "", canvas);
  auto& rect = row.addComponent<platform::RectTransform>();
  rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.setPivot({0.5f, 1.0f});
  rect.setSizeDelta({960.0f, 100.0f});
  rect.setAnchoredPosition({0.0f, 0.0f});
  struct Case {
    int width, height;
    Vec2 canvasSize;
  };
  // The scale is the smaller of width / 960 and height / 720, and the canvas is the screen divided
  // by it. 1920x1080 gives min(2, 1.5) = 1.5 and so 1280x720; 720x1280 gives min(0.75, 1.78) =
  // 0.75 and so 960x1706.67.
  const Case cases[] = {{1280, 720, {1280.0f, 720.0f}},
                        {1920, 1080, {1280.0f, 720.0f}},
                        {800, 600, {960.0f, 720.0f}},
                        {720, 1280, {960.0f, 1280.0f / 0.75f}}};
  for (const Case& c : cases) {
    engine().screen() = {c.width, c.height};
    engine().screenUi().layout();
    const Vec2 size = canvas->getComponent<platform::Canvas>()->canvasSize();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f) << c.width << "x" << c.height;
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f) << c.width << "x" << c.height;
    const platform::Rect bounds = rect.screenBounds();
    // The row may touch the screen's edges but not cross them. At 720x1280 it fills the width
    // exactly, 960 * 0.75 = 720, so the small tolerance absorbs rounding.
    EXPECT_GE(bounds.x, -0.01f) << c.width << "x" << c.height;
    EXPECT_LE(bounds.x + bounds.width, static_cast<float>(c.width) + 0.01f);
    EXPECT_NEAR(bounds.y + bounds.height, static_cast<float>(c.height), 0.01f);
  }
}

TEST_F(UiTest, LayoutFollowsResizedParentsReparentingActivationAndCanvasSize) {
  // Returns a reference, so later edits act on the component in the scene. With anchors and pivot
  // untouched, the element is centred on its parent.
  auto element = [&](const char* name, platform::SceneObject* parent, Vec2 size) -> auto& {
    auto& rect = spawn(name, "", parent).addComponent<platform::RectTransform>();
    rect.setSizeDelta(size);
    return rect;
  };
  auto& panel = element("panel", canvas, {400.0f, 200.0f});
  auto& other = element("other", canvas, {200.0f, 100.0f});
  auto& badge = element("badge", &panel.object(), {20.0f, 20.0f});
  badge.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  badge.setPivot({1.0f, 1.0f});
  step();
  // The panel spans 440 to 840 across and 260 to 460 up, so a 20 px badge hung inside its
  // top-right corner starts at (820, 440).
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{820.0f, 440.0f, 20.0f, 20.0f}));

  panel.setSizeDelta({600.0f, 200.0f});
  step();
  // The badge was not touched, but its parent's right edge moved from 840 to 940, so a layout that
  // looked for changes on the element alone would miss this.
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{920.0f, 440.0f, 20.0f, 20.0f}));
  // Resized while hidden, placed when shown again.
  panel.object().setActive(false);
  // A size set on an inactive object must not be lost: once shown, the panel reaches up to 560 and
  // the badge starts at 540.
  panel.setSizeDelta({400.0f, 400.0f});
  step();
  panel.object().setActive(true);
  step();
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{820.0f, 540.0f, 20.0f, 20.0f}));

  badge.object().setParent(&other.object(), false);
  step();
  // The new parent spans 540 to 740 and 310 to 410, and the badge keeps its anchors, so it moves
  // to that parent's corner at once.
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{720.0f, 390.0f, 20.0f, 20.0f}));
  // A canvas made for a screen half the size draws everything twice as big.
  canvas->getComponent<platform::Canvas>()->referenceWidth = 480.0f;
  canvas->getComponent<platform::Canvas>()->referenceHeight = 360.0f;
  step();
  // The scale is now min(1280 / 480, 720 / 360) = 2. The parent covers 440 to 840 and 260 to 460,
  // and the badge is 40 px wide, hence (800, 420).
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{800.0f, 420.0f, 40.0f, 40.0f}));
  // A new pivot keeps the parent's place, so its corner and the badge there move.
  other.setPivot({0.0f, 0.0f});
  step();
  // With its pivot at the lower left, the parent grows right and up from the centre, to (1040,
  // 560). Taking off the badge's 40 px leaves (1000, 520).
  EXPECT_EQ(badge.screenBounds(), (platform::Rect{1000.0f, 520.0f, 40.0f, 40.0f}));
}

TEST_F(UiTest, DrawAndHitOrderFollowSiblingOrderAndCanvasSortOrder) {
  platform::Button& back = makeButton("Back", {0.0f, 0.0f});
  platform::Button& front = makeButton("Front", {0.0f, 0.0f});
  // Despite its name this gives the text of the first Text command, which is the label drawn
  // lowest, or an empty string when there is none. Later commands are painted over earlier ones.
  auto firstImage = [&] {
    for (const platform::UiDrawCommand& command : engine().screenUi().drawList()) {
      if (command.kind == platform::UiDrawCommand::Kind::Text) return command.text;
    }
    return std::string();
  };
  EXPECT_EQ(firstImage(), "Back");
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 360.0f}), &front);
  // The first sibling is drawn first and so lies underneath: drawing and hit testing have to swap
  // together, or a tap would go to a button the player can't see.
  front.object().setAsFirstSibling();
  EXPECT_EQ(firstImage(), "Front");
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 360.0f}), &back);

  // A second canvas draws over the first once its sort order is higher.
  platform::SceneObject& overlay = spawn("Overlay");
  auto& overlayCanvas = overlay.addComponent<platform::Canvas>();
  // A lower sort order puts the whole canvas beneath the first one, although it was created later.
  overlayCanvas.sortOrder = -1;
  platform::Button& popup = makeButton("Popup", {0.0f, 0.0f}, &overlay);
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 360.0f}), &back);
  EXPECT_EQ(firstImage(), "Popup");
  overlayCanvas.sortOrder = 1;
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 360.0f}), &popup);
  // Raising the overlay leaves the order inside the first canvas alone, so its first sibling is
  // again the lowest label.
  EXPECT_EQ(firstImage(), "Front");
}

TEST_F(UiTest, AButtonClickComesThroughPointerDownUpAndClick) {
  platform::Button& button = makeButton("Play", {0.0f, 0.0f});
  std::vector<std::string> events;
  button.onPointerDown.add([&] { events.push_back("down"); });
  button.onPointerUp.add([&] { events.push_back("up"); });
  button.onClick.add([&] { events.push_back("click"); });

  touch(0, {640.0f, 360.0f});
  EXPECT_EQ(events, (std::vector<std::string>{"down"}));
  EXPECT_EQ(button.pressCount(), 1);
  // The finger has drifted by 10 px in each direction but is still on the button, so the lift
  // counts as a click, reported after the up.
  lift(0, {650.0f, 370.0f});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

  // Sliding off before lifting releases without a click.
  events.clear();
  touch(0, {640.0f, 360.0f});
  input().fingerMove(0, {100.0f, 100.0f});
  step();
  lift(0, {100.0f, 100.0f});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsAtOnce) {
  platform::Button& pass = makeButton("Pass", {-300.0f, 0.0f});
  platform::Button& shoot = makeButton("Shoot", {300.0f, 0.0f});
  // The buttons sit 300 px either side of the centre, at x = 340 and 940. Presses are kept by
  // finger number, so lifting finger 1 must leave the other button held.
  touch(1, {340.0f, 360.0f});
  touch(2, {940.0f, 360.0f});
  EXPECT_EQ(pass.pressCount(), 1);
  EXPECT_EQ(shoot.pressCount(), 1);
  lift(1, {340.0f, 360.0f});
  EXPECT_EQ(pass.pressCount(), 0);
  EXPECT_EQ(shoot.pressCount(), 1);
}

TEST_F(UiTest, TheTopmostElementTakesThePointerEvenWhenItIsNoControl) {
  platform::Button& below = makeButton("Below", {0.0f, 0.0f});
  int clicks = 0;
  below.onClick.add([&] { ++clicks; });
  engine().screenUi().tap({640.0f, 360.0f});
  EXPECT_EQ(clicks, 1);

  platform::SceneObject& panel = spawn("panel", "", canvas);
  panel.addComponent<platform::RectTransform>().setSizeDelta({400.0f, 400.0f});
  // The image makes the panel something a pointer can hit. It was added last, so it covers the
  // button and swallows the tap without being a control itself.
  panel.addComponent<platform::Image>();
  engine().screenUi().tap({640.0f, 360.0f});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 360.0f}), nullptr);
}

TEST_F(UiTest, ACanvasGroupThatIsNotInteractableLocksItsControls) {
  platform::SceneObject& screen = spawn("screen", "", canvas);
  screen.addComponent<platform::RectTransform>();
  auto& group = screen.addComponent<platform::CanvasGroup>();
  platform::Button& button = makeButton("Retry", {0.0f, 0.0f}, &screen);
  int clicks = 0;
  int downs = 0;
  button.onClick.add([&] { ++clicks; });
  button.onPointerDown.add([&] { ++downs; });

  group.interactable = false;
  EXPECT_TRUE(engine().screenUi().tapButton("Retry"));  // found and tapped, but locked
  // The sum is zero only if neither handler ran: a locked button must not even report the press.
  EXPECT_EQ(clicks + downs, 0);

  group.interactable = true;
  group.alpha = 0.5f;
  EXPECT_TRUE(engine().screenUi().tapButton("Retry"));
  EXPECT_EQ(clicks, 1);
  const auto draws = engine().screenUi().drawList();
  ASSERT_FALSE(draws.empty());
  // The group's alpha multiplies the colours of what is inside it, so an opaque face is drawn at
  // 0.5.
  EXPECT_FLOAT_EQ(draws.front().color.a, 0.5f);
}

TEST_F(UiTest, AButtonFaceShowsTheMouseOverItAPressAndALock) {
  platform::Button& button = makeButton("Play", {0.0f, 0.0f});
  button.object().getComponent<platform::Image>()->color = {0.5f, 0.5f, 0.5f, 1.0f};
  // Runs a frame first, so that new pointer positions have reached the button before its drawn
  // colour is read.
  auto face = [&] {
    step();
    return engine().screenUi().drawList().front().color;
  };
  EXPECT_EQ(face(), platform::Vec4(0.5f, 0.5f, 0.5f, 1.0f));  // no mouse yet
  input().setMousePosition({640.0f, 360.0f});
  // The mouse over the button brightens it by 1.2 and leaves alpha alone: 0.5 * 1.2 = 0.6.
  EXPECT_EQ(face(), platform::Vec4(0.6f, 0.6f, 0.6f, 1.0f));
  input().setMousePosition({100.0f, 100.0f});
  EXPECT_EQ(face(), platform::Vec4(0.5f, 0.5f, 0.5f, 1.0f));
  input().setMousePosition({640.0f, 360.0f});
  input().mouseLeftWindow();
  EXPECT_EQ(face(), platform::Vec4(0.5f, 0.5f, 0.5f, 1.0f));

  input().setMousePosition({640.0f, 360.0f});
  touch(0, {640.0f, 360.0f});
  // A press replaces the mouse tint instead of adding to it: 0.5 * 0.75 = 0.375, where both
  // together would give 0.45.
  EXPECT_EQ(face(), platform::Vec4(0.375f, 0.375f, 0.375f, 1.0f));
  lift(0, {640.0f, 360.0f});
  button.interactable = false;
  // The mouse is still over the button, yet a lock wins over it: the colour returns to 0.5 and the
  // alpha is halved.
  EXPECT_EQ(face(), platform::Vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(UiTest, ATurnedOrScaledElementIsHitWhereItIsDrawn) {
  platform::Button& button = makeButton("Wide", {0.0f, 0.0f});
  button.transform().setLocalScale({2.0f, 1.0f, 1.0f});
  EXPECT_EQ(engine().screenUi().controlAt({820.0f, 360.0f}), &button);  // 180 px right
  button.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
  EXPECT_EQ(engine().screenUi().controlAt({820.0f, 360.0f}), nullptr);
  // A quarter turn stands the stretched side upright, so the point 180 px above the centre is now
  // on the button and the one 180 px to the right is not.
  EXPECT_EQ(engine().screenUi().controlAt({640.0f, 540.0f}), &button);
}

TEST_F(UiTest, TogglesFlipOnClickAndTellTheirHandlersOfChangesOnly) {
  platform::SceneObject& object = spawn("sound", "", canvas);
  object.addComponent<platform::RectTransform>();
  object.addComponent<platform::Image>();
  auto& toggle = object.addComponent<platform::Toggle>();
  std::vector<bool> values;
  toggle.onValueChanged.add([&](bool on) { values.push_back(on); });
  engine().screenUi().tap({640.0f, 360.0f});
  engine().screenUi().tap({640.0f, 360.0f});
  // The second tap already switched it off, so this sets the value it has and must not call the
  // handler a third time.
  toggle.setIsOn(false);
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, ImmediateGuiAnswersOncePerFrameAndRecordsTheRepaintPass) {
  GuiUser& user = spawn("gui").addComponent<GuiUser>();
  step();
  // The GUI code runs twice in a frame, but the list holds three commands and not six, because one
  // of the two passes is recorded.
  EXPECT_EQ(user.passes, 2);
  const auto& draws = engine().gui().drawList();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].text, "Skysphere : night");
  EXPECT_EQ(draws[0].color, platform::Vec4(1.0f, 0.75f, 0.5f, 1.0f));

  // GUI rectangles have y down from the top: (20, 20) is near the top-left corner.
  touch(0, {20.0f, 700.0f});
  lift(0, {20.0f, 700.0f});
  // One click, though the code that asks about the button runs twice a frame. Touches use y up, so
  // 700 here is 720 - 20 in GUI terms.
  EXPECT_EQ(user.clicks, 1);
  touch(0, {150.0f, 720.0f - 110.0f});
  lift(0, {150.0f, 720.0f - 110.0f});
  EXPECT_TRUE(user.toggleValue);
  // The mouse over a button or toggle shows on it, nowhere else.
  input().setMousePosition({20.0f, 700.0f});
  step();
  EXPECT_FALSE(engine().gui().drawList()[0].hovered);
  EXPECT_TRUE(engine().gui().drawList()[1].hovered);
  EXPECT_FALSE(engine().gui().drawList()[2].hovered);
}

TEST_F(UiTest, AScreenTextureIsPlacedByItsAnchorAndHitTestedThere) {
  platform::SceneObject& stick = spawn("joystick", "joystick");
  stick.transform().setPosition({0.25f, 0.5f, 1.0f});
  auto& graphic = stick.addComponent<platform::ScreenTexture>();
  graphic.pixelRect = {-50.0f, -50.0f, 100.0f, 100.0f};
  // The position is a fraction of the screen: (0.25 * 1280, 0.5 * 720) = (320, 360). The pixel
  // rectangle is offset from there, giving (270, 310).
  EXPECT_EQ(graphic.screenRect(), (platform::Rect{270.0f, 310.0f, 100.0f, 100.0f}));
  EXPECT_TRUE(graphic.hitTest({320.0f, 360.0f}));
  EXPECT_FALSE(graphic.hitTest({200.0f, 360.0f}));
}

}  // namespace
