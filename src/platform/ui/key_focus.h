// The control that the keyboard and the gamepad are on. The arrows, W A S D, the d-pad and
// the stick move it to the nearest control that way (held, it repeats); Enter, Space and
// the gamepad's A press it; Escape and B press the topmost way back. A panel that opens
// over a screen takes the focus, and the screen gets back what it had when the panel goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/ref.h"

namespace platform {

class Input;
class SceneObject;
class Selectable;

// Something the focus can rest on: one of the retained UI's controls, or a button or toggle
// of the immediate-mode GUI, named by its caption and its place among equal captions.
struct FocusTarget {
  Rect bounds;  // screen pixels, bottom-left origin
  Ref<Selectable> control;
  std::string caption;
  int ordinal = 0;
  ObjectRef layer;  // the panel or canvas it belongs to; null for the immediate GUI
  bool navigable = true;
  bool overPlay = false;
  bool cancels = false;

  bool sameAs(const FocusTarget& other) const;
};

class KeyFocus {
 public:
  enum class Move { None, Up, Down, Left, Right };

  // Follows this frame's targets (in draw order, the topmost last) and the keys; returns
  // the target to press now, taking the key that pressed it, if any.
  const FocusTarget* update(const std::vector<FocusTarget>& targets, Input& input,
                            float realSeconds);
  // Where the focus is, while the player plays with keys or a gamepad.
  std::optional<Rect> shownAt(const Input& input) const;
  const FocusTarget* focused() const { return focused_ ? &*focused_ : nullptr; }

 private:
  struct Wanted {
    Move move = Move::None;
    bool fresh = false;  // just pressed or leaned, not held and repeating
  };
  Wanted wantedMove(const Input& input, float realSeconds);
  void followLayers(const std::vector<FocusTarget>& targets);
  void step(const std::vector<FocusTarget>& targets, Wanted wanted);

  std::optional<FocusTarget> focused_;
  ObjectRef topLayer_;
  bool seenTopLayer_ = false;
  // What each panel under the top one had, to give it back.
  std::vector<FocusTarget> underneath_;
  Move held_ = Move::None;
  float heldFor_ = 0.0f;
  float shownFor_ = 0.0f;  // since the top panel changed
};

}  // namespace platform
