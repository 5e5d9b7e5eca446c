// F11 in a window that no window manager looks after (SDL's offscreen one): full screen
// fills the display, the game lays out for what is shown, and the way back gives the window
// its own size again, for the next run to open at too.
#include "app/full_screen.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

class FullScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    window_ = SDL_CreateWindow("full screen", 100, 80, 800, 600, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    placement_.windowed = {800, 600};
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  app::WindowSize size() {
    app::WindowSize now;
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
  }

  SDL_Window* window_ = nullptr;
  app::WindowPlacement placement_;
  platform::Log log_;
};

TEST_F(FullScreenTest, FillsTheDisplayAndComesBackToItsOwnSize) {
  SDL_Rect display;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  for (int round = 0; round < 2; ++round) {
    app::toggleFullScreen(window_, placement_, log_);
    EXPECT_TRUE(placement_.fullScreen);
    EXPECT_EQ(size().width, display.w);
    EXPECT_EQ(size().height, display.h);
    app::keepWindowedSize(window_, placement_);  // the resize it brings is not the player's
    EXPECT_EQ(placement_.windowed.width, 800);

    app::toggleFullScreen(window_, placement_, log_);
    EXPECT_FALSE(placement_.fullScreen);
    EXPECT_EQ(size().width, 800);
    EXPECT_EQ(size().height, 600);
  }
}

}  // namespace
