// The extras scene as a player uses it: the widget panels opened and closed through their
// buttons, the settings switches, the lucky-number mini-game, the coin counter and the
// way back to the game.
#include <gtest/gtest.h>

#include "content/content_config.h"
#include "content/game_content.h"
#include "effects/auto_type.h"
#include "platform/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_ui.h"
#include "platform/ui/selectable.h"
#include "shell/ui_manager.h"
#include "support/engine_fixture.h"
#include "widgets/menu_widgets.h"
#include "widgets/settings_widgets.h"
#include "widgets/widget_manager.h"

namespace {

using Orvix::Widget::WidgetName;

// Each test starts in a freshly started extras scene once its opening has had time to play out.
// The tests drive it through on-screen button labels or straight through the widget manager, then
// read the outcome from the widget stack, the scene objects and the log.
class ExtrasTest : public testing_support::EngineFixture {
 protected:
  ExtrasTest() : EngineFixture(testing_support::withAssets(5)) {
    engine().screen() = {1280, 720};
    EXPECT_TRUE(content::registerGameContent(engine()));
    content::startAt(engine(), "extras");
    settle();
  }

  Orvix::Widget::WidgetManager& widgets() {
    return *Orvix::Widget::WidgetManager::Instance(engine());
  }
  // The front of the stack is the panel on top. The result is null on an empty stack, so a test
  // that reads top()->Id() relies on at least one panel being open.
  Orvix::Widget::Widget* top() {
    return widgets().m_stack.empty() ? nullptr : widgets().m_stack.front().get();
  }
  // Null means either that the manager has no widget for the id or that the widget is not a T.
  template <class T>
  T* widget(WidgetName id) {
    return dynamic_cast<T*>(widgets().GetWidget(id));
  }
  static bool interactable(Orvix::Widget::Widget& widget) {
    return widget.object().getComponent<platform::CanvasGroup>()->interactable;
  }
  // A missing button fails the test but ends only this helper, so the caller still runs its next
  // line. The step gives the tap one frame to take effect.
  void tap(const char* label) {
    ASSERT_TRUE(engine().screenUi().tapButton(label)) << "no button \"" << label << "\"";
    step();
  }
  // Long enough for a panel's show or hide to finish; 0.2 seconds after a close, by contrast, the
  // hide is still running.
  void settle() { stepSeconds(0.7); }
};

TEST_F(ExtrasTest, SettingsOpenOverTheMenuAndSubPanelsOverTheSettings) {
  auto* menu = widget<Orvix::Widget::wMainMenu>(WidgetName::MainMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->object().parent()->tag(), "Parent");

  tap("Settings");
  settle();
  auto* settings = widget<Orvix::Widget::wSetting>(WidgetName::Setting);
  ASSERT_EQ(top(), settings);
  // The settings lie over the menu: it stays visible but takes no input until they close.
  EXPECT_TRUE(menu->object().activeSelf());
  EXPECT_FALSE(interactable(*menu));

  tap("Audio");
  settle();
  EXPECT_EQ(top()->Id(), WidgetName::AudioSetting);
  EXPECT_TRUE(settings->object().activeSelf());
  EXPECT_FALSE(interactable(*settings));

  tap("Close");
  settle();
  EXPECT_EQ(top(), settings);
  EXPECT_TRUE(interactable(*settings));
  tap("Close");
  settle();
  EXPECT_EQ(top(), menu);
  EXPECT_TRUE(interactable(*menu));
}

TEST_F(ExtrasTest, ASettingsSwitchPlaysItsKnobForwardAndBack) {
  tap("Settings");
  tap("Game");
  settle();
  auto* panel = top();
  ASSERT_NE(panel, nullptr);
  auto* setting = panel->object().getComponentInChildren<Orvix::Widget::SettingButton>();
  ASSERT_NE(setting, nullptr);
  Orvix::Actor::Actor& knob = *setting->ToggleButtonActor;
  auto& image = *knob.object().getComponent<platform::Image>();
  // On ends at the knob's To colour and off at its From colour, each read only after the animation
  // has had time to finish.
  setting->object().getComponent<platform::Toggle>()->setIsOn(true);
  settle();
  EXPECT_EQ(image.color, knob.ActorData.To);
  setting->object().getComponent<platform::Toggle>()->setIsOn(false);
  settle();
  EXPECT_EQ(image.color, knob.ActorData.From);
}

// The panel to close sits in the middle of three, so closing must remove it by its id rather than
// pop the top one. There is no settle: the widget has to be gone from the manager as soon as the
// close handler returns.
TEST_F(ExtrasTest, PanelsCloseByIdWhateverLiesAboveThem) {
  for (WidgetName id : {WidgetName::AudioSetting, WidgetName::GameSetting}) {
    widgets().Push(WidgetName::Setting, false, true, false, false);
    widgets().Push(id, false, true, false, false);
    widgets().Push(WidgetName::SaveSetting, false, true, false, false);
    auto* panel = dynamic_cast<Orvix::Widget::ClosingWidget*>(widgets().GetWidget(id));
    ASSERT_NE(panel, nullptr);
    panel->OnCloseButtonClick();
    EXPECT_EQ(widgets().GetWidget(id), nullptr);
    EXPECT_EQ(top()->Id(), WidgetName::SaveSetting);
    // Empties the stack so that the second id starts from the same state as the first.
    widgets().UnWindStack();
  }
}

TEST_F(ExtrasTest, EitherAnswerToTheSavePromptClosesIt) {
  for (const char* answer : {"Yes", "No"}) {
    tap("Settings");
    tap("Save");
    settle();
    ASSERT_EQ(top()->Id(), WidgetName::SaveSetting);
    tap(answer);
    settle();
    EXPECT_EQ(top()->Id(), WidgetName::Setting) << answer;
    // Back to the main menu, where the next answer's round finds the Settings button again.
    tap("Close");
    settle();
  }
}

TEST_F(ExtrasTest, TheMiniGameDrawsALuckyNumberWhenSpaceIsPressed) {
  tap("Mini Game");
  settle();
  auto* game = widget<Orvix::Widget::wMiniGame>(WidgetName::MiniGame);
  ASSERT_EQ(top(), game);
  // Unlike the settings, the mini-game switches the menu off while it is open.
  EXPECT_FALSE(widget<Orvix::Widget::wMainMenu>(WidgetName::MainMenu)->object().activeSelf());
  // The number is random, so repeated draws test the range, 1 to 98 inclusive, rather than one
  // value.
  for (int draw = 0; draw < 20; ++draw) {
    tapKey(platform::Key::Space);
    const std::string text = game->m_text->text;
    ASSERT_EQ(text.rfind("Your Lucky # ", 0), 0u) << text;
    // The prefix is 13 characters long, so "Your Lucky # 42" leaves "42" to parse.
    const int number = std::stoi(text.substr(13));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 98);
  }
  EXPECT_TRUE(log.contains("Mini Game UpdateWidget Get Called From Widget Manager"));

  tap("Close");
  settle();
  EXPECT_EQ(top()->Id(), WidgetName::MainMenu);
  EXPECT_TRUE(top()->object().activeSelf());
}

TEST_F(ExtrasTest, WithoutTheMainMenuTheMiniGameOnlyLogs) {
  // Takes the main menu off the stack, so the mini-game is pushed with nothing beneath it. The log
  // line then shows that its update ran although the text stayed the same.
  widgets().UnWindStack();
  widgets().Push(WidgetName::MiniGame, true, false, false, false);
  auto* game = widget<Orvix::Widget::wMiniGame>(WidgetName::MiniGame);
  ASSERT_NE(game, nullptr);
  const std::string before = game->m_text->text;
  tapKey(platform::Key::Space);
  EXPECT_EQ(game->m_text->text, before);
  EXPECT_TRUE(log.contains("Mini Game UpdateWidget Get Called From Widget Manager"));
}

TEST_F(ExtrasTest, ATapSendsACoinToThePurseAndCountsIt) {
  platform::SceneObject* purse = world().findByName("Widget Canvas")->findChild("Purse");
  ASSERT_NE(purse, nullptr);
  input().setMousePosition({200.0f, 300.0f});
  input().pressMouse(platform::MouseButton::Left);
  step();
  input().releaseMouse(platform::MouseButton::Left);
  platform::SceneObject* coin = world().findByName("Widget Canvas")->findChild("Coins/Coin");
  ASSERT_NE(coin, nullptr);
  // Starting from the tap: the exponential ease has barely moved it yet.
  EXPECT_LT(
      glm::distance(platform::Vec2(coin->transform().position()), platform::Vec2(200.0f, 300.0f)),
      2.0f);
  // The score has already changed one frame after the press, while the coin is still in the air.
  EXPECT_EQ(
      world().findByName("Widget Canvas")->findChild("Score")->getComponent<platform::Text>()->text,
      "{6}");
  // The reference turns false once the coin is destroyed, where the raw pointer would dangle. The
  // coin must still exist after 0.9 seconds and be gone by about 1.1.
  const platform::ObjectRef flying(coin);
  stepSeconds(0.9);
  ASSERT_TRUE(flying);
  stepSeconds(0.2);
  EXPECT_FALSE(flying);  // landed in the purse and gone
}

TEST_F(ExtrasTest, BackGoesToTheGameMenuAndItsExtrasButtonReturns) {
  tap("Back");
  step();
  EXPECT_EQ(engine().scenes().currentIndex(), engine().scenes().indexOf("Game"));
  step();
  tap("Extras");
  step();
  settle();
  // Looked up afresh, since the scene has been left and entered again.
  auto* menu = widget<Orvix::Widget::wMainMenu>(WidgetName::MainMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->object().parent(), nullptr);  // on the new scene's canvas
  EXPECT_EQ(menu->object().parent()->tag(), "Parent");
  EXPECT_TRUE(menu->object().activeInHierarchy());
}

TEST_F(ExtrasTest, SettingsOpenedAgainWhileTheyCloseStayOpenOverAMenuWithoutInput) {
  auto* menu = widget<Orvix::Widget::wMainMenu>(WidgetName::MainMenu);
  tap("Settings");
  settle();
  auto* settings = widget<Orvix::Widget::wSetting>(WidgetName::Setting);
  tap("Close");
  stepSeconds(0.2);  // its hide is still playing
  tap("Settings");
  // Runs well past the moment the interrupted hide would have ended, so a late finish that
  // switched the reopened panel off would show here.
  settle();
  ASSERT_EQ(top(), settings);
  EXPECT_TRUE(settings->object().activeInHierarchy());
  EXPECT_TRUE(interactable(*settings));
  EXPECT_FALSE(interactable(*menu));
  tap("Audio");  // the panel on screen takes input
  settle();
  EXPECT_EQ(top()->Id(), WidgetName::AudioSetting);
}

TEST_F(ExtrasTest, VisitsToTheExtrasLeaveNoDeadWidgetsBehind) {
  // Sizes taken before the first trip are the baseline: three trips to the game and back must
  // neither stack nor pool an extra widget.
  const std::size_t stacked = widgets().m_stack.size();
  const std::size_t built = widgets().m_pooledWidgets.size();
  for (int visit = 0; visit < 3; ++visit) {
    tap("Back");
    step(2);
    tap("Extras");
    step();
    settle();
  }
  EXPECT_EQ(widgets().m_stack.size(), stacked);
  EXPECT_EQ(widgets().m_pooledWidgets.size(), built);
  // Equal counts alone could hide a destroyed widget still held in the pool, so each reference is
  // checked as well.
  for (const auto& widget : widgets().m_pooledWidgets)
    EXPECT_TRUE(widget);
}

}  // namespace
