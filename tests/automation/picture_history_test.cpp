// The newcomer's short memory of pictures: the one shown a moment ago, none before the
// first, and a second's worth kept however short the frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "automation/picture_history.h"

namespace {

using automation::Picture;
using automation::PictureHistory;

// Pictures every `frame` seconds from 0 to `until`, each marked with its time in the score.
void show(PictureHistory& history, double frame, double until) {
  for (int i = 0; i * frame <= until + 1e-9; ++i) {
    Picture& slot = history.slotFor(i * frame);
    slot.homeScore = i;
  }
}

TEST(PictureHistoryTest, ItGivesTheNewestPictureShownAtOrBeforeAMoment) {
  PictureHistory history(128);
  show(history, 0.1, 2.0);
  struct Case {
    double at;
    int shown;  // which picture, or -1 for none
  };
  for (const Case& c : {Case{2.0, 20}, Case{1.55, 15}, Case{1.6, 16}, Case{5.0, 20}, Case{0.0, 0},
                        Case{-0.01, -1}}) {
    const Picture* seen = history.seenAt(c.at);
    if (c.shown < 0) {
      EXPECT_EQ(seen, nullptr) << c.at;
    } else {
      ASSERT_NE(seen, nullptr) << c.at;
      EXPECT_EQ(seen->homeScore, c.shown) << c.at;
    }
  }
}

TEST(PictureHistoryTest, ItKeepsASecondOrMoreAtAnyFrameRateAndForgetsTheOldest) {
  struct Case {
    double frame;
    double keeps;  // at least this far back
  };
  for (const Case& c : {Case{1.0 / 60.0, 2.0}, Case{1.0 / 1000.0, 1.0}, Case{0.25, 30.0}}) {
    PictureHistory history(128);
    const double until = 60.0;
    show(history, c.frame, until);
    EXPECT_LE(history.size(), 128);
    const Picture* old = history.seenAt(until - c.keeps);
    ASSERT_NE(old, nullptr) << c.frame;
    EXPECT_LE(old->time, until - c.keeps) << c.frame;
    EXPECT_EQ(history.seenAt(until - 128 * std::max(c.frame, 1.0 / 120.0) - 1.0), nullptr)
        << c.frame << ": the oldest are forgotten";
    // A fresh slot is cleared of what its last picture held.
    Picture& slot = history.slotFor(until + 1.0);
    EXPECT_EQ(slot.homeScore, -1);
  }
}

}  // namespace
