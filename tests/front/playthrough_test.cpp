// The whole game with one device only, as a player without a touch screen plays it: from
// the splash through the menus to a kick-off, a pause, and a whole match to its end screen
// and back to the menu, with the keyboard's events and with a virtual gamepad's.
#include <cmath>
#include <string>

#include "platform/ads/advert_display.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "platform/ui/selectable.h"
#include "sdl_game_fixture.h"
#include "shell/game_manager.h"
#include "shell/timer.h"

namespace {

using game::SCREEN_NAME;

enum class Device { Keyboard, Gamepad };
// Choose: what presses a control over play that goes on, where Pass still passes.
enum class Action { Up, Down, Left, Right, Press, Choose, Back, Pause, Pass };

SDL_Scancode keyFor(Action action) {
  switch (action) {
    case Action::Up: return SDL_SCANCODE_UP;
    case Action::Down: return SDL_SCANCODE_S;
    case Action::Left: return SDL_SCANCODE_LEFT;
    case Action::Right: return SDL_SCANCODE_D;
    case Action::Press:
    case Action::Choose: return SDL_SCANCODE_RETURN;
    case Action::Back:
    case Action::Pause: return SDL_SCANCODE_ESCAPE;
    case Action::Pass: return SDL_SCANCODE_SPACE;
  }
  return SDL_SCANCODE_UNKNOWN;
}

SDL_GameControllerButton buttonFor(Action action) {
  switch (action) {
    case Action::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case Action::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case Action::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case Action::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case Action::Press:
    case Action::Pass: return SDL_CONTROLLER_BUTTON_A;
    case Action::Choose: return SDL_CONTROLLER_BUTTON_BACK;
    case Action::Back: return SDL_CONTROLLER_BUTTON_B;
    case Action::Pause: return SDL_CONTROLLER_BUTTON_START;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

std::string labelOf(const platform::SceneObject& object) {
  if (const auto* text = object.getComponent<platform::Text>()) return text->text;
  for (const platform::SceneObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (std::string found = labelOf(*child); !found.empty()) return found;
  }
  return {};
}

class PlaythroughTest : public testing_support::SdlGameFixture,
                        public testing::WithParamInterface<Device> {
 protected:
  PlaythroughTest() : SdlGameFixture(5) {}
  void SetUp() override {
    SdlGameFixture::SetUp();
    if (GetParam() == Device::Gamepad) plugIn();
  }

  void hold(Action action, bool down) {
    if (GetParam() == Device::Gamepad) {
      SDL_JoystickSetVirtualButton(stick(), buttonFor(action), down ? 1 : 0);
    } else {
      SDL_Event event{};
      event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.keysym.scancode = keyFor(action);
      SDL_PushEvent(&event);
    }
    frame();
  }
  void press(Action action) {
    hold(action, true);
    hold(action, false);
  }
  void seconds(double time) { frame(static_cast<int>(std::lround(time * 60.0))); }
  std::string focused() {
    const platform::FocusTarget* target = engine().screenUi().focused();
    return target && target->control ? labelOf(target->control->object()) : "";
  }
  // Looks where the focus is and where the wanted control is, moves toward it one step at
  // a time until the focus is on it, then presses it.
  void choose(const std::string& label, Action pressWith = Action::Press) {
    seconds(0.5);  // a screen that has just come up ignores presses a moment
    for (int moves = 0; moves < 12 && focused() != label; ++moves) {
      const platform::Button* wanted = engine().screenUi().findButton(label);
      ASSERT_NE(wanted, nullptr) << "no \"" << label << "\" on screen";
      const platform::FocusTarget* at = engine().screenUi().focused();
      if (!at) {
        press(Action::Down);
        continue;
      }
      const platform::Vec2 way =
          wanted->object().getComponent<platform::RectTransform>()->screenBounds().center() -
          at->bounds.center();
      const bool across = std::abs(way.x) > std::abs(way.y);
      press(across ? (way.x > 0.0f ? Action::Right : Action::Left)
                   : (way.y > 0.0f ? Action::Up : Action::Down));
    }
    ASSERT_EQ(focused(), label);
    seconds(0.4);
    press(pressWith);
  }
  // Closes the adverts that come up, with the press key once each can be closed.
  void closeAdverts() {
    for (int tries = 0; tries < 40 && engine().adverts().showing(); ++tries) {
      press(Action::Press);
      seconds(0.5);
    }
    ASSERT_FALSE(engine().adverts().showing());
  }
  bool on(SCREEN_NAME wanted) {
    const game::UIManager* ui = game::screens(engine());  // none while the splash shows
    return ui && ui->CurrentScreen() == wanted;
  }
  void waitFor(SCREEN_NAME wanted, double within) {
    for (double waited = 0.0; waited < within && !on(wanted); waited += 0.25) {
      closeAdverts();
      seconds(0.25);
    }
    ASSERT_TRUE(on(wanted)) << "not at screen " << static_cast<int>(wanted);
  }

  bool offered(const char* label) {
    const platform::Button* button = engine().screenUi().findButton(label);
    return button && button->isInteractable();
  }
};

TEST_P(PlaythroughTest, FromTheSplashThroughAWholeMatchAndBackToTheMenu) {
  engine().start();
  waitFor(SCREEN_NAME::MAIN_MENU, 5.0);
  choose("Play");
  waitFor(SCREEN_NAME::SELECTION_MENU, 1.0);
  choose("Play");
  waitFor(SCREEN_NAME::LEVEL_SELECTION, 1.0);
  choose("1");
  waitFor(SCREEN_NAME::LOADING, 1.0);
  closeAdverts();
  choose("OK");  // the first level's instructions
  waitFor(SCREEN_NAME::GAME_PLAY, 3.0);
  ASSERT_EQ(engine().time().timeScale(), 0.0f);
  choose("Tap to kick off", Action::Pass);
  ASSERT_EQ(engine().time().timeScale(), 1.0f);

  // Run, pass, and pause and come back.
  hold(Action::Right, true);
  seconds(1.0);
  EXPECT_GT(input().axis(platform::kAxisHorizontal), 0.5f);
  hold(Action::Right, false);
  press(Action::Pass);
  press(Action::Pause);
  waitFor(SCREEN_NAME::PAUSE, 1.0);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  closeAdverts();
  press(Action::Back);
  EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);

  // To the end: each kick-off waits for him, and a match on time offers more time for a
  // video, which he turns down; a pass on its way there is still a pass.
  for (double played = 0.0; played < 400.0 && !game::atAnEndScreen(engine()); played += 1.0) {
    seconds(1.0);
    if (offered("Tap to kick off")) choose("Tap to kick off", Action::Pass);
    if (offered("No thanks")) {
      choose("No thanks", Action::Pass);
      ASSERT_TRUE(offered("No thanks"));
      choose("No thanks", Action::Choose);
    }
  }

  ASSERT_TRUE(game::atAnEndScreen(engine()))
      << "screen " << static_cast<int>(screen()) << ", time scale " << engine().time().timeScale()
      << ", focus \"" << focused() << "\", clock "
      << game::GameManager::shared(engine()).TIMER->RemainingTime;

  choose("Menu");
  waitFor(SCREEN_NAME::MAIN_MENU, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Devices, PlaythroughTest,
                         testing::Values(Device::Keyboard, Device::Gamepad),
                         [](const testing::TestParamInfo<Device>& info) {
                           return info.param == Device::Keyboard ? "keyboard" : "gamepad";
                         });

}  // namespace
