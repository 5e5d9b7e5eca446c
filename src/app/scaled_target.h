// Lets the 3-D scene be drawn at a fraction of the window's resolution and stretched over
// the window afterwards: a software rasteriser shades every pixel on the CPU, so a
// quarter of the pixels costs about a quarter of the time. The screen UI is drawn after,
// at full resolution.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace app {

class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Binds where the scene is to be drawn and sets the viewport: the window itself at a
  // scale of 1, else an image `scale` times its size.
  void begin(int windowWidth, int windowHeight, float scale);
  // Stretches what was drawn over the window, and binds the window again.
  void finish();

 private:
  void resize(int width, int height);
  void release();

  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, program_ = 0, vao_ = 0;
  int width_ = 0, height_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  int sizedForWidth_ = 0, sizedForHeight_ = 0;  // the window the image was made for
  bool drawing_ = false;
};

struct RenderScale {
  float scale = 1.0f;
  std::string reason;  // one line for the log: what was chosen and why
  bool settingRejected = false;
};

// POCKETPITCH_RENDER_SCALE if it is set (a number from 0.25 to 1), else half resolution
// on a software rasteriser and full resolution on a graphics card.
RenderScale chooseRenderScale(const char* glRenderer, const char* setting);

}  // namespace app
