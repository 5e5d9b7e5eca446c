#include "platform/ui/key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input.h"
#include "platform/ui/selectable.h"

namespace platform {

namespace {

// A held direction moves once, then again after a pause, then steadily, as menus do.
constexpr float kRepeatAfter = 0.45f;
constexpr float kRepeatEvery = 0.12f;
// How far the stick leans before it counts as a direction.
constexpr float kStickLean = 0.5f;
// A panel that has just come up ignores presses for a moment: the key that was passing
// or tackling when an end screen appeared should not press its first button.
constexpr float kSettleTime = 0.35f;
// Panels open over panels only so deep.
constexpr std::size_t kPanelsKept = 8;

using Move = KeyFocus::Move;

Vec2 directionOf(Move move) {
  switch (move) {
    case Move::Up: return {0.0f, 1.0f};
    case Move::Down: return {0.0f, -1.0f};
    case Move::Left: return {-1.0f, 0.0f};
    case Move::Right: return {1.0f, 0.0f};
    case Move::None: break;
  }
  return {0.0f, 0.0f};
}

struct MoveKeys {
  Move move;
  Key arrow;
  Key letter;
};
constexpr MoveKeys kMoveKeys[] = {{Move::Up, Key::Up, Key::W},
                                  {Move::Down, Key::Down, Key::S},
                                  {Move::Left, Key::Left, Key::A},
                                  {Move::Right, Key::Right, Key::D}};

Move stickMove(Vec2 stick) {
  if (std::max(std::abs(stick.x), std::abs(stick.y)) < kStickLean) return Move::None;
  if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0.0f ? Move::Right : Move::Left;
  return stick.y > 0.0f ? Move::Up : Move::Down;
}

const FocusTarget* find(const std::vector<FocusTarget>& targets, const FocusTarget& wanted) {
  for (const FocusTarget& target : targets) {
    if (target.navigable && target.sameAs(wanted)) return &target;
  }
  return nullptr;
}

// Where the focus goes when a panel shows: its first control that takes it then, or when
// the player asks for one by moving, its first at all.
const FocusTarget* firstOn(const std::vector<FocusTarget>& targets, const ObjectRef& layer,
                           bool asked) {
  for (const FocusTarget& target : targets) {
    if (target.navigable && target.layer == layer && (asked || !target.overPlay)) return &target;
  }
  return nullptr;
}

// The nearest target that lies that way, what is straight ahead before what is aside.
const FocusTarget* nearestToward(const std::vector<FocusTarget>& targets, const FocusTarget& from,
                                 Vec2 direction) {
  const Vec2 start = from.bounds.center();
  const FocusTarget* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const FocusTarget& target : targets) {
    if (!target.navigable || target.sameAs(from)) continue;
    const Vec2 offset = target.bounds.center() - start;
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    if (ahead <= 1.0f) continue;
    const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
    const float score = ahead + 2.0f * aside;
    if (score < bestScore) {
      bestScore = score;
      best = &target;
    }
  }
  return best;
}

}  // namespace

bool FocusTarget::sameAs(const FocusTarget& other) const {
  if (control || other.control) return control && control == other.control.get();
  return caption == other.caption && ordinal == other.ordinal;
}

KeyFocus::Wanted KeyFocus::wantedMove(const Input& input, float realSeconds) {
  for (const MoveKeys& keys : kMoveKeys) {
    if (input.keyPressed(keys.arrow) || input.keyPressed(keys.letter)) {
      held_ = keys.move;
      heldFor_ = 0.0f;
      return {keys.move, true};
    }
  }
  Move holding = stickMove(input.stick());
  for (const MoveKeys& keys : kMoveKeys) {
    if (input.keyHeld(keys.arrow) || input.keyHeld(keys.letter)) holding = keys.move;
  }
  if (holding == Move::None || holding != held_) {
    const bool leaned = holding != Move::None;  // the stick, newly leaned
    held_ = holding;
    heldFor_ = 0.0f;
    return {leaned ? holding : Move::None, leaned};
  }
  heldFor_ += realSeconds;
  if (heldFor_ < kRepeatAfter) return {};
  heldFor_ -= kRepeatEvery;
  return {held_, false};
}

void KeyFocus::followLayers(const std::vector<FocusTarget>& targets) {
  // The topmost panel with a control of its own; the immediate GUI's lie over no panel.
  ObjectRef top;
  for (const FocusTarget& target : targets) {
    if (target.control) top = target.layer;
  }
  if (seenTopLayer_ && top == topLayer_) {
    if (!focused_ || !find(targets, *focused_)) {
      const FocusTarget* first = firstOn(targets, top, false);
      focused_ = first ? std::optional<FocusTarget>(*first) : std::nullopt;
    }
    return;
  }
  // A panel opened or closed: keep what the one below had, give back what this one had.
  if (focused_) underneath_.push_back(*focused_);
  // What lies under the panel is out of reach, not gone; what was destroyed is.
  std::erase_if(underneath_,
                [](const FocusTarget& kept) { return !kept.control && kept.caption.empty(); });
  if (underneath_.size() > kPanelsKept) underneath_.erase(underneath_.begin());

  const auto back = std::find_if(underneath_.rbegin(), underneath_.rend(),
                                 [&](const FocusTarget& kept) { return kept.layer == top; });
  const FocusTarget* restored = back == underneath_.rend() ? nullptr : find(targets, *back);
  const FocusTarget* chosen = restored ? restored : firstOn(targets, top, false);
  focused_ = chosen ? std::optional<FocusTarget>(*chosen) : std::nullopt;
  if (focused_)
    std::erase_if(underneath_, [&](const FocusTarget& kept) { return kept.sameAs(*focused_); });
  topLayer_ = top;
  seenTopLayer_ = true;
  shownFor_ = 0.0f;
}

void KeyFocus::step(const std::vector<FocusTarget>& targets, Wanted wanted) {
  if (wanted.move == Move::None) return;
  const FocusTarget* next = nullptr;
  if (focused_) {
    next = nearestToward(targets, *focused_, directionOf(wanted.move));
  } else if (wanted.fresh) {
    next = firstOn(targets, topLayer_, true);
    if (!next) next = firstOn(targets, ObjectRef(), true);  // only the immediate GUI's
  }
  if (next) focused_ = *next;
}

const FocusTarget* KeyFocus::update(const std::vector<FocusTarget>& targets, Input& input,
                                    float realSeconds) {
  shownFor_ += realSeconds;
  followLayers(targets);
  step(targets, wantedMove(input, realSeconds));

  if (focused_) {
    const FocusTarget* now = find(targets, *focused_);
    if (now) focused_ = *now;  // this frame's bounds
  }

  for (Key key : kPressKeys) {
    if (!focused_ || shownFor_ < kSettleTime || !input.keyPressed(key)) continue;
    if (focused_->overPlay && key != kPressOverPlayKey) continue;  // it still passes
    input.takeKey(key);
    return find(targets, *focused_);
  }
  for (Key key : kBackKeys) {
    if (!input.keyPressed(key)) continue;
    const auto way = std::find_if(targets.rbegin(), targets.rend(),
                                  [](const FocusTarget& target) { return target.cancels; });
    if (way == targets.rend()) continue;
    input.takeKey(key);
    return &*way;
  }
  return nullptr;
}

std::optional<Rect> KeyFocus::shownAt(const Input& input) const {
  if (!focused_ || input.deviceInUse() == InputDevice::Touch) return std::nullopt;
  return focused_->bounds;
}

}  // namespace platform
