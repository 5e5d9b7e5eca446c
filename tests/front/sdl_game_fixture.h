// The real game, headless, fed by SDL's events through the desktop's input feeder as a
// window feeds it: keys pushed as SDL events, gamepads as SDL's virtual joysticks.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "ball/sphere.h"
#include "content/content_config.h"
#include "content/game_content.h"
#include "front/sdl_input.h"
#include "platform/engine.h"
#include "shell/ui_manager.h"
#include "support/engine_fixture.h"

namespace testing_support {

class SdlGameFixture : public EngineFixture {
 protected:
  explicit SdlGameFixture(std::uint32_t seed) : EngineFixture(withAssets(seed)) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl_ = SDL_Init(SDL_INIT_GAMECONTROLLER) == 0;
    engine().screen() = {1280, 720};
    EXPECT_TRUE(content::registerGameContent(engine()));
  }
  ~SdlGameFixture() override {
    feeder_.reset();
    while (pads_-- > 0)
      SDL_JoystickDetachVirtual(0);
    if (sdl_) SDL_Quit();
  }
  void SetUp() override {
    ASSERT_TRUE(sdl_) << SDL_GetError();
    feeder_ = std::make_unique<front::SdlInputFeeder>();
  }

  // One frame as the window runs it: the device's events, then the game.
  void frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event))
        feeder_->handle(event, input(), engine().screen());
      feeder_->finishFrame(input());
      step();
    }
  }
  // Plugs in a pad; its device index (0 the first).
  int plugIn() {
    const int pad = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(pad, 0) << SDL_GetError();
    ++pads_;
    frame();
    return pad;
  }
  void pullOut(int pad) {
    SDL_JoystickDetachVirtual(pad);
    --pads_;
    frame();
  }
  SDL_Joystick* stick() { return SDL_GameControllerGetJoystick(feeder_->gamepad()); }
  void button(SDL_GameControllerButton which, bool down) {
    SDL_JoystickSetVirtualButton(stick(), which, down ? 1 : 0);
    frame();
  }
  void press(SDL_GameControllerButton which) {
    button(which, true);
    button(which, false);
  }
  void leftStick(Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(stick(), SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(stick(), SDL_CONTROLLER_AXIS_LEFTY, y);
    frame();
  }
  game::SCREEN_NAME screen() { return game::screens(engine())->CurrentScreen(); }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }

  bool sdl_ = false;
  int pads_ = 0;
  std::unique_ptr<front::SdlInputFeeder> feeder_;
};

}  // namespace testing_support
