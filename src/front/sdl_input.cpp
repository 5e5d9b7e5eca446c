/*
 * Each SDL event is turned at once into calls on the engine's input, while stick positions and
 * summed mouse motion wait for the end of the frame. So handle() has to run for the frame's events
 * first, and finishFrame() once after them. Keys and buttons without an entry in the lookup tables
 * give no value and are dropped. The feeder holds at most one open controller, and a map that
 * gives a touching finger a small number from the time it lands until it lifts.
 */
#include "front/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine.h"
#include "platform/key_axes.h"

namespace front {

using platform::Key;

namespace {

// A share of full deflection: a raw axis value of 6553 out of 32767 still counts as rest, 6554
// does not. The same limit decides whether a stick movement marks the gamepad as the device in
// use, so a slightly drifting stick does not take over from the keyboard.
constexpr float kStickDeadZone = 0.2f;
// The mouse-look axes move by this much per pixel of motion.
constexpr float kMouseAxisPerPixel = 0.1f;
// Finger 0 is the mouse; real fingers count up from 1.
constexpr int kMouseFinger = 0;

// Scancodes name the place of a key on the keyboard, not the letter printed on it, so the W, A, S,
// D block keeps its shape on other layouts.
std::optional<Key> keyFor(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_C: return Key::C;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_M: return Key::M;
    case SDL_SCANCODE_P: return Key::P;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_W: return Key::W;
    default: return std::nullopt;
  }
}

// Gamepad buttons stand in for the keys the game reads: A presses (and passes), B goes back,
// Back presses a choice over play that goes on, where A still passes.
std::optional<Key> keyFor(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Space;
    case SDL_CONTROLLER_BUTTON_B: return Key::Backspace;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Enter;
    case SDL_CONTROLLER_BUTTON_X: return Key::LeftControl;
    case SDL_CONTROLLER_BUTTON_Y: return Key::C;
    case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// Side buttons and the like have no engine counterpart, so they give no value and the caller
// ignores them.
std::optional<platform::MouseButton> mouseButtonFor(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return platform::MouseButton::Left;
    case SDL_BUTTON_RIGHT: return platform::MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return platform::MouseButton::Middle;
    default: return std::nullopt;
  }
}

// Without a controller the stick reads as centred, so finishFrame() needs no check of its own.
// SDL's range runs from -32768 to 32767, so a full push one way comes out a little beyond -1 and
// is clamped. Values past the dead zone are not rescaled: the result jumps from 0 straight to
// about 0.2.
float stickValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  if (!controller) return 0.0f;
  const float value = SDL_GameControllerGetAxis(controller, axis) / 32767.0f;
  return std::abs(value) < kStickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// SDL gives finger positions as fractions of the window from its top left, while the engine counts
// y up from the bottom. On a 1280 by 720 screen the finger at (0.5, 0.25) becomes (640, 540).
platform::Vec2 fingerPixels(const SDL_TouchFingerEvent& finger, const platform::Screen& screen) {
  return {finger.x * static_cast<float>(screen.width),
          (1.0f - finger.y) * static_cast<float>(screen.height)};
}

}  // namespace

SdlInputFeeder::SdlInputFeeder() {
  openFirstController();
}

// The check inside the loop is made afresh for each device, so if one fails to open the next is
// tried, and after a success the rest are left alone.
void SdlInputFeeder::openFirstController() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!controller_ && SDL_IsGameController(i)) openController(i);
  }
}

// Takes an instance id, which stays with a device while it is connected, not the device index that
// opening needs. When a pad other than the open one is pulled out, nothing changes.
void SdlInputFeeder::closeController(SDL_JoystickID instance) {
  if (!controller_ ||
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != instance)
    return;
  // SDL has already let go of its buttons and sticks, with events of their own.
  SDL_GameControllerClose(controller_);
  // This has to be null before the search, since openController() does nothing while a controller
  // is held.
  controller_ = nullptr;
  openFirstController();
}

SdlInputFeeder::~SdlInputFeeder() {
  if (controller_) SDL_GameControllerClose(controller_);
}

void SdlInputFeeder::openController(int deviceIndex) {
  if (!controller_) controller_ = SDL_GameControllerOpen(deviceIndex);
}

// Returns the number the engine knows a finger by, or -1 for an unknown finger when allocate is
// false. New fingers get the lowest free number: with 1 and 2 down, lifting 1 means the next
// finger to land is 1 again. The mouse is answered first and never enters the map.
int SdlInputFeeder::fingerIdFor(SDL_TouchID touch, SDL_FingerID finger, bool allocate) {
  if (touch == SDL_MOUSE_TOUCHID) return kMouseFinger;
  const auto key = std::make_pair(touch, finger);
  if (const auto found = fingerIds_.find(key); found != fingerIds_.end()) return found->second;
  if (!allocate) return -1;
  int id = kMouseFinger + 1;
  // Tries 1, 2, 3 and so on, looking through the whole map for each candidate, and stops at the
  // first number nobody holds.
  for (bool taken = true; taken;) {
    taken = std::any_of(fingerIds_.begin(), fingerIds_.end(),
                        [&](const auto& entry) { return entry.second == id; });
    if (taken) ++id;
  }
  fingerIds_[key] = id;
  return id;
}

// Erasing a key that is not in the map does nothing, so this may be called for the mouse or for an
// unknown finger.
void SdlInputFeeder::releaseFinger(SDL_TouchID touch, SDL_FingerID finger) {
  fingerIds_.erase(std::make_pair(touch, finger));
}

void SdlInputFeeder::handle(const SDL_Event& event, platform::Input& input,
                            const platform::Screen& screen) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes SDL send further key-down events; skipping them leaves one press for each
      // time the key really goes down.
      if (event.key.repeat) break;
      if (const auto key = keyFor(event.key.keysym.scancode)) {
        event.type == SDL_KEYDOWN ? input.pressKey(*key) : input.releaseKey(*key);
        // Only a press changes the device in use, so letting go of a key after picking up the
        // gamepad does not switch back.
        if (event.type == SDL_KEYDOWN) input.setDeviceInUse(platform::InputDevice::Keyboard);
      }
      break;
    // The same field means two things: a device index when a pad is added, an instance id when one
    // is removed.
    case SDL_CONTROLLERDEVICEADDED: openController(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closeController(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = keyFor(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
        event.type == SDL_CONTROLLERBUTTONDOWN ? input.pressKey(*key) : input.releaseKey(*key);
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
          input.setDeviceInUse(platform::InputDevice::Gamepad);
      }
      break;
    // Only the device in use is settled here. The stick's position is read from the controller in
    // finishFrame().
    case SDL_CONTROLLERAXISMOTION:
      if (std::abs(event.caxis.value / 32767.0f) >= kStickDeadZone)
        input.setDeviceInUse(platform::InputDevice::Gamepad);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.mouseLeftWindow();
      // The player went to another window (or tab): the match waits for him.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.setFocused(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.setFocused(true);
      break;

    case SDL_MOUSEMOTION:
      // SDL can also report a touch as mouse events. Those are skipped here and for the buttons
      // below, or one finger would act both as a finger and as the mouse.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.setMousePosition(
          {static_cast<float>(event.motion.x), static_cast<float>(screen.height - event.motion.y)});
      // Several motion events can arrive in one frame, so they are summed. The vertical part is
      // subtracted because SDL's y grows downwards.
      mouseDeltaX_ += static_cast<float>(event.motion.xrel);
      mouseDeltaY_ -= static_cast<float>(event.motion.yrel);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (const auto button = mouseButtonFor(event.button.button)) {
        event.type == SDL_MOUSEBUTTONDOWN ? input.pressMouse(*button) : input.releaseMouse(*button);
      }
      break;
    case SDL_FINGERDOWN:
      // The mouse as finger 0 presses the same on-screen buttons as a real finger.
      input.fingerDown(fingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, true),
                       fingerPixels(event.tfinger, screen));
      input.setDeviceInUse(platform::InputDevice::Touch);
      break;
    case SDL_FINGERMOTION: {
      // Moving and lifting never hand out a number, so a finger whose landing was not seen gives
      // -1 and is ignored.
      const int id = fingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, false);
      if (id >= 0) input.fingerMove(id, fingerPixels(event.tfinger, screen));
      break;
    }
    case SDL_FINGERUP: {
      const int id = fingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, false);
      if (id >= 0) input.fingerUp(id, fingerPixels(event.tfinger, screen));
      // The number is given back only after it has been looked up and reported; released earlier,
      // the finger would no longer be found.
      releaseFinger(event.tfinger.touchId, event.tfinger.fingerId);
      break;
    }
    default: break;
  }
}

void SdlInputFeeder::finishFrame(platform::Input& input) {
  // The stick goes in before the run axes are worked out, so they can take account of this frame's
  // position. SDL's stick y is positive when pulled down, hence the minus sign.
  input.setStick({stickValue(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                  -stickValue(controller_, SDL_CONTROLLER_AXIS_LEFTY)});
  platform::setRunAxes(input);

  // Thirty pixels of motion to the right give 3.0. The sums are then cleared, so a frame without
  // motion sets both axes to zero.
  input.setAxis(platform::kAxisMouseX, mouseDeltaX_ * kMouseAxisPerPixel);
  input.setAxis(platform::kAxisMouseY, mouseDeltaY_ * kMouseAxisPerPixel);
  mouseDeltaX_ = mouseDeltaY_ = 0.0f;
}

}  // namespace front
