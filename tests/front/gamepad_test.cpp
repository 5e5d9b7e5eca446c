// The gamepad rows of the controls table, through SDL's virtual joystick and the desktop's
// input feeder, headless: a pad plugged in mid-game is taken up, runs with the left stick
// and the d-pad, passes with A, shoots with X, pauses with Start and resumes with Start or
// B, and is let go (with what it held) when pulled out; and which device the player uses
// last.
#include "platform/ads/advert_display.h"
#include "platform/time.h"
#include "sdl_game_fixture.h"

namespace {

using platform::Key;

class GamepadTest : public testing_support::SdlGameFixture {
 protected:
  GamepadTest() : SdlGameFixture(11) {}
};

TEST_F(GamepadTest, APadPluggedInMidMatchRunsPassesShootsAndPauses) {
  content::startAt(engine(), "match");
  frame(60);
  ASSERT_EQ(screen(), game::SCREEN_NAME::GAME_PLAY);
  ASSERT_EQ(feeder_->gamepad(), nullptr);
  plugIn();
  ASSERT_NE(feeder_->gamepad(), nullptr);

  // Run: the left stick, and the d-pad.
  leftStick(32767, -32767);
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisHorizontal), 1.0f);
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisVertical), 1.0f);
  EXPECT_FLOAT_EQ(ball().fHorizontal, 1.0f);
  leftStick(3000, 0);  // inside the dead zone
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisHorizontal), 0.0f);
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisHorizontal), -1.0f);
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisVertical), -1.0f);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);

  // Pass (and tackle) with A; shoot with X, on the release.
  button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(ball().bPassButton);
  button(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_FALSE(ball().bPassButton);
  ball().bShootButtonFinished = false;
  button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(ball().bShootButton);
  button(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_TRUE(ball().bShootButtonFinished);
  // B is the way back, no shot.
  button(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_FALSE(ball().bShootButton);
  button(SDL_CONTROLLER_BUTTON_B, false);

  // Pause with Start; resume with Start, or with B as the pause screen's way back.
  for (SDL_GameControllerButton resume : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(screen(), game::SCREEN_NAME::PAUSE);
    EXPECT_EQ(engine().time().timeScale(), 0.0f);
    for (int frames = 0; frames < 60 * 10 && engine().adverts().showing(); ++frames)
      frame();
    press(resume);
    EXPECT_EQ(screen(), game::SCREEN_NAME::GAME_PLAY);
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
  }
}

TEST_F(GamepadTest, APadPulledOutIsLetGoWithWhatItHeldAndTheNextIsTakenUp) {
  content::startAt(engine(), "menu");
  frame();
  const int first = plugIn();
  ASSERT_NE(feeder_->gamepad(), nullptr);
  button(SDL_CONTROLLER_BUTTON_A, true);
  leftStick(32767, 0);
  ASSERT_TRUE(input().keyHeld(Key::Space));
  pullOut(first);
  EXPECT_EQ(feeder_->gamepad(), nullptr);
  EXPECT_FALSE(input().keyHeld(Key::Space));
  EXPECT_FLOAT_EQ(input().axis(platform::kAxisHorizontal), 0.0f);

  // Two pads: the one in use goes, the other takes over at once.
  plugIn();
  SDL_GameController* inUse = feeder_->gamepad();
  ASSERT_NE(inUse, nullptr);
  plugIn();
  EXPECT_EQ(feeder_->gamepad(), inUse);
  pullOut(0);
  ASSERT_NE(feeder_->gamepad(), nullptr);
  button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(input().keyHeld(Key::LeftControl));
}

TEST_F(GamepadTest, TheInputInUseIsTheDeviceTheLastPressOrStickCameFrom) {
  content::startAt(engine(), "match");
  frame();
  plugIn();
  auto send = [&](SDL_Event event) {
    feeder_->handle(event, input(), engine().screen());
    return input().deviceInUse();
  };
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_LEFT;
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.x = finger.tfinger.y = 0.5f;
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stick.caxis.value = 30000;
  SDL_Event resting = stick;
  resting.caxis.value = 2000;  // inside the dead zone: not a use
  EXPECT_EQ(send(finger), platform::InputDevice::Touch);
  EXPECT_EQ(send(stick), platform::InputDevice::Gamepad);
  EXPECT_EQ(send(key), platform::InputDevice::Keyboard);
  EXPECT_EQ(send(resting), platform::InputDevice::Keyboard);
  button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(input().deviceInUse(), platform::InputDevice::Gamepad);
  button(SDL_CONTROLLER_BUTTON_A, false);
  // The gamepad's Y cycles the camera, as C does.
  EXPECT_EQ(send(finger), platform::InputDevice::Touch);
  button(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_TRUE(input().keyHeld(Key::C));
}

}  // namespace
