// The last second or so of pictures, in a ring allocated once: a watcher who acts late
// reads the picture of a moment ago from it.
#pragma once

#include <vector>

#include "automation/picture.h"

namespace automation {

class PictureHistory {
 public:
  // Keeps at least `capacity` × `spacing` seconds, however short the frames: a picture
  // that comes sooner than `spacing` after the last one replaces it.
  explicit PictureHistory(int capacity = 128, double spacing = 1.0 / 120.0);

  // The slot for the picture shown at `time` (later than any before), cleared.
  Picture& slotFor(double time);
  // The newest picture shown at or before `time`; null when none is that old yet.
  const Picture* seenAt(double time) const;
  int size() const { return count_; }
  void forget() { count_ = 0; }

 private:
  const Picture& at(int age) const;  // 0 the newest

  std::vector<Picture> slots_;
  double spacing_;
  int newest_ = -1;
  int count_ = 0;
};

}  // namespace automation
