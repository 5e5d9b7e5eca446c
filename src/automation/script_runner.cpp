/*
 * Plays a parsed script into the engine between frames, as input, ball placements and requests to
 * the host. beforeFrame has to come once before each frame, because it counts the frame just run
 * against a wait and then starts what follows. Commands run in order within one call until one
 * waits, a click hands over to its tap, or a failure is recorded.
 */
#include "automation/script_runner.h"

#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/key_axes.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/world.h"

namespace automation {

namespace {

using Kind = ScriptCommand::Kind;

}  // namespace

// Takes the height from fromTop, not at.y, and narrows to float only after subtracting: 100 from
// the top of a screen 720 high gives y 620.
platform::Vec2 touchPoint(const ScriptCommand& touch, int screenHeight) {
  return {touch.at.x, static_cast<float>(screenHeight - touch.fromTop)};
}

void ScriptRunner::beforeFrame(platform::Engine& engine) {
  // Advanced ahead of the loop, so a tap that ends here lets the next command run in this same
  // call.
  tap_.advance(engine.input());
  if (waiting_) {
    // The frame that just ran counts against the wait.
    secondsLeft_ -= engine.time().unscaledFrameTime();
    --framesLeft_;
    // A wait in seconds starts with a frame count of 0, which goes negative and leaves the seconds
    // to decide; a wait in frames does the reverse. The small margin keeps leftover rounding from
    // costing one more frame.
    waiting_ = framesLeft_ > 0 || secondsLeft_ > 1e-6;
  }
  while (!waiting_ && !failure_ && !tap_.busy() && next_ < script_.commands.size()) {
    // Steps past the command before running it, so during a wait or a tap the one at work is next_
    // - 1, as unfinishedAt expects.
    const ScriptCommand& command = script_.commands[next_++];
    if (!run(engine, command)) break;
  }
  // Keys held by the script move the footballer as the arrow keys do in a window.
  platform::setRunAxes(engine.input());
}

bool ScriptRunner::run(platform::Engine& engine, const ScriptCommand& c) {
  platform::Input& input = engine.input();
  switch (c.kind) {
    case Kind::Wait:
      secondsLeft_ = c.seconds;
      framesLeft_ = 0;
      waiting_ = c.seconds > 0.0;
      return !waiting_;
    case Kind::Frames:
      framesLeft_ = c.frames;
      secondsLeft_ = 0.0;
      // Set even for a count of 0, so at least one frame runs.
      waiting_ = true;
      return false;
    case Kind::Key:
      c.down ? input.pressKey(c.key) : input.releaseKey(c.key);
      input.setDeviceInUse(platform::InputDevice::Keyboard);
      return true;
    case Kind::Touch: {
      const platform::Vec2 at = touchPoint(c, engine.screen().height);

      input.setDeviceInUse(platform::InputDevice::Touch);
      if (c.touch == ScriptCommand::Touch::Down) input.fingerDown(c.finger, at);
      if (c.touch == ScriptCommand::Touch::Move) input.fingerMove(c.finger, at);
      if (c.touch == ScriptCommand::Touch::Up) input.fingerUp(c.finger, at);
      if (c.touch == ScriptCommand::Touch::Cancel) input.fingerCancel(c.finger);
      return true;
    }
    case Kind::FrameTime: frameTime_ = c.seconds; return true;
    case Kind::Screen:
      engine.screen() = {static_cast<int>(c.at.x), static_cast<int>(c.at.y)};
      return true;
    case Kind::Device: input.setDeviceInUse(c.device); return true;
    case Kind::Stick: input.setStick(c.at); return true;
    case Kind::Focus: input.setFocused(c.text == "gained"); return true;
    case Kind::Click: click(engine, c); return false;
    case Kind::Ball: placeBall(engine, c); return true;
    case Kind::State: {
      std::string error;
      if (!host_.writeState(c.text, error))
        fail(c, "cannot write the state report to " + c.text + ": " + error);
      return true;
    }
    case Kind::Screenshot: host_.screenshot(c.text); return true;
    case Kind::Expect:
      if (const std::optional<std::string> why = host_.failedExpectation(c)) fail(c, *why);
      return true;
  }
  return true;
}

void ScriptRunner::click(platform::Engine& engine, const ScriptCommand& c) {
  const std::vector<ScreenElement> found = usableControls(engine, c.text);
  // Exactly one match is needed: with none, or with two, the script fails and no tap starts.
  if (found.size() != 1) {
    fail(c, found.empty() ? "click \"" + c.text + "\": no visible, usable button has that label"
                          : "click \"" + c.text + "\": " + std::to_string(found.size()) +
                                " visible, usable buttons have that label");
    return;
  }
  tap_.start(engine.input(), tapPoint(engine, found.front()));
  engine.input().setDeviceInUse(platform::InputDevice::Touch);
}

void ScriptRunner::placeBall(platform::Engine& engine, const ScriptCommand& c) {
  game::Sphere* ball = engine.world().findComponent<game::Sphere>();
  platform::RigidBody* body = ball ? ball->body() : nullptr;
  if (!body) {
    fail(c, "ball: there is no ball in play in this scene");
    return;
  }
  // The ball leaves its owner and kinematic control first, so that the given velocity can carry
  // it. Old spin is cleared, and a velocity left at its default starts the ball at rest.
  ball->owner.reset();
  body->setKinematic(false);
  body->setPosition(c.position);
  body->setVelocity(c.velocity);
  body->setAngularVelocity(platform::Vec3(0.0f));
  host_.ballPlaced(c);
}

std::optional<std::string> ScriptRunner::unfinishedAt() const {
  if (done() || script_.commands.empty()) return std::nullopt;
  // The command still waiting, or else the next to run.
  const std::size_t at =
      std::min(waiting_ || tap_.busy() ? next_ - 1 : next_, script_.commands.size() - 1);
  std::string place = where(script_, script_.commands[at]);
  // Cuts the ending meant for messages: "run.txt:7: " becomes "run.txt:7".
  while (!place.empty() && (place.back() == ' ' || place.back() == ':'))
    place.pop_back();
  return place;
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& why) {
  // The first failure stays, and beforeFrame starts no command once it is set.
  if (!failure_) failure_ = where(script_, command) + why;
}

}  // namespace automation
