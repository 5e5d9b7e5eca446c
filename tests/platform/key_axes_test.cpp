// The run axes that held arrow and W A S D keys make, as the window's keyboard, scripts and
// the newcomer all read them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/key_axes.h"
#include "platform/log.h"

namespace {

using platform::Key;

TEST(KeyAxesTest, ArrowsAndWasdMakeTheAxesAndOppositesCancel) {
  struct Case {
    std::vector<Key> held;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::Up, Key::Left}, -1, 1},
      {{Key::S, Key::D}, 1, -1},
      {{Key::Left, Key::Right}, 0, 0},
      {{Key::W, Key::Down}, 0, 0},
      {{Key::Up, Key::W}, 0, 1},  // both of one way count once
      {{Key::Space, Key::C}, 0, 0},
  };
  for (const Case& c : cases) {
    platform::Log log;
    platform::Input input(log);
    input.setAxis(platform::kAxisHorizontal, 0.5f);  // whatever was there before
    for (Key key : c.held)
      input.pressKey(key);
    EXPECT_EQ(platform::heldKeyAxes(input), platform::Vec2(c.horizontal, c.vertical));
    platform::setRunAxes(input);
    EXPECT_EQ(input.axis(platform::kAxisHorizontal), c.horizontal);
    EXPECT_EQ(input.axis(platform::kAxisVertical), c.vertical);
  }
}

}  // namespace
