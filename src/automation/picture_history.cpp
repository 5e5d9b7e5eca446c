/*
 * Keeps the pictures in a ring counted backwards from the newest; slotFor moves the ring on or
 * reuses the newest slot, and seenAt searches from the newest to the oldest.
 */
#include "automation/picture_history.h"

#include <algorithm>

namespace automation {

// With fewer than two slots, at(1) would be the newest picture itself.
PictureHistory::PictureHistory(int capacity, double spacing)
    : slots_(static_cast<std::size_t>(std::max(capacity, 2))), spacing_(spacing) {}

// Adding the size keeps the index from going negative: with 128 slots and newest_ at 2, age 5
// gives slot 125.
const Picture& PictureHistory::at(int age) const {
  const int size = static_cast<int>(slots_.size());
  return slots_[static_cast<std::size_t>((newest_ - age + size) % size)];
}

Picture& PictureHistory::slotFor(double time) {
  const int size = static_cast<int>(slots_.size());
  // The newest stays in its slot only while it is still too close to the one before.
  const bool replaceNewest = count_ >= 2 && time - at(1).time < spacing_;
  if (!replaceNewest) {
    newest_ = (newest_ + 1) % size;
    count_ = std::min(count_ + 1, size);
  }
  Picture& slot = slots_[static_cast<std::size_t>(newest_)];
  slot.clear();
  slot.time = time;
  return slot;
}

const Picture* PictureHistory::seenAt(double time) const {
  for (int age = 0; age < count_; ++age) {
    if (at(age).time <= time) return &at(age);
  }
  return nullptr;
}

}  // namespace automation
