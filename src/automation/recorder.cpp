/*
 * Turns what a run receives into script lines. Between construction and destruction it listens to
 * the engine's input and queues each change as a line, and afterFrame writes the queue out. The
 * first afterFrame writes the set-up ahead of everything else. Frames that bring nothing new only
 * raise a counter, which has to be written before the next change so that the change falls in the
 * right frame; finish writes the last count.
 */
#include "automation/recorder.h"
#include "platform/input.h"
#include "platform/settings_store.h"
#include "platform/time.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace automation {

namespace {

// As few digits as read back as the same double.
std::string exact(double value) {
  // Seventeen significant digits bring a finite double back unchanged, and the longest such text,
  // 24 characters, fits the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string exact(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string place(const platform::Vec3& v) {
  return exact(v.x) + " " + exact(v.y) + " " + exact(v.z);
}

}  // namespace

Recorder::Recorder(platform::Engine& engine, RunSetup setup, Write write)
    : engine_(engine), setup_(std::move(setup)), write_(std::move(write)) {
  // Copied now, so that what the run itself stores later does not pass for its starting state.
  for (const auto& [key, value] : engine.store().entries())
    setup_.store.emplace_back(key, value);
  engine.input().setChangeListener([this](const platform::InputChange& change) { heard(change); });
}

Recorder::~Recorder() {
  // The listener holds a bare pointer to this recorder and must not outlive it.
  engine_.input().setChangeListener({});
}

void Recorder::writeSetup() {
  setupWritten_ = true;
  write_("# A recording of a Pocket Pitch run: pocketpitch --headless --script FILE replays it.");
  if (setup_.seed) write_("seed " + std::to_string(*setup_.seed));
  if (!setup_.start.empty()) {
    std::string start = "start " + setup_.start;
    // Level and team are written only as a pair.
    if (setup_.level && setup_.team)
      start += " " + std::to_string(*setup_.level) + " " + std::to_string(*setup_.team);
    write_(start);
  }
  // Taken as the size to compare with as well, so the first frame does not also write a screen
  // line.
  screen_ = engine_.screen();
  write_("window " + std::to_string(screen_.width) + " " + std::to_string(screen_.height));
  if (setup_.adsOff) write_("ads off");
  for (const auto& [key, value] : setup_.store)
    write_("store " + key + " " + std::to_string(value));
}

// Top-left pixels that the script turns back into exactly this point: the height less a
// float is exact as a double, and so is the script's subtraction back.
std::string Recorder::pixels(platform::Vec2 at) const {
  const double fromTop = static_cast<double>(engine_.screen().height) - at.y;
  return exact(at.x) + " " + exact(fromTop);
}

void Recorder::heard(const platform::InputChange& change) {
  using Kind = platform::InputChange::Kind;
  const std::string finger = std::to_string(change.finger) + " ";
  switch (change.kind) {
    case Kind::KeyDown: pending_.push_back("key down " + std::string(keyName(change.key))); break;
    case Kind::KeyUp: pending_.push_back("key up " + std::string(keyName(change.key))); break;
    case Kind::FingerDown:
      pending_.push_back("touch down " + finger + pixels(change.position));
      break;
    case Kind::FingerMove:
      pending_.push_back("touch move " + finger + pixels(change.position));
      break;
    case Kind::FingerUp: pending_.push_back("touch up " + finger + pixels(change.position)); break;
    // The zeros stand in the place of a position, keeping the shape of the other touch lines.
    case Kind::FingerCancel: pending_.push_back("touch cancel " + finger + "0 0"); break;
    case Kind::Device:
      pending_.push_back("device " + std::string(deviceName(change.device)));
      break;
    case Kind::Focus: pending_.push_back(change.focused ? "focus gained" : "focus lost"); break;
    case Kind::Stick:
      pending_.push_back("stick " + exact(change.position.x) + " " + exact(change.position.y));
      break;
  }
}

void Recorder::ballPlaced(const ScriptCommand& ball) {
  // Sharing the queue with the inputs keeps the ball's place in their order.
  pending_.push_back("ball " + place(ball.position) + " " + place(ball.velocity));
}

void Recorder::writeFrames() {
  if (frames_ > 0) write_("frames " + std::to_string(frames_));
  frames_ = 0;
}

void Recorder::afterFrame() {
  if (!setupWritten_) writeSetup();
  const platform::Screen screen = engine_.screen();
  const double frameTime = engine_.time().realFrameTime();
  const bool resized = screen.width != screen_.width || screen.height != screen_.height;
  // If four frames have been counted and a key goes down in the fifth, this writes "frames 4",
  // then the key's line, and the count starts again at 1 with the fifth frame. The starting
  // frameTime_ of -1 makes the first frame write its time.
  if (!pending_.empty() || resized || frameTime != frameTime_) {
    writeFrames();
    if (resized)
      write_("screen " + std::to_string(screen.width) + " " + std::to_string(screen.height));
    screen_ = screen;
    for (const std::string& line : pending_)
      write_(line);
    pending_.clear();
    if (frameTime != frameTime_) write_("frame-time " + exact(frameTime));
    frameTime_ = frameTime;
  }
  ++frames_;
}

void Recorder::finish() {
  writeFrames();
}

}  // namespace automation
