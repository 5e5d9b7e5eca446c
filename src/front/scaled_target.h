// Lets the 3-D scene be drawn at a fraction of the window's resolution and stretched over
// the window afterwards: a software rasteriser shades every pixel on the CPU, so a
// quarter of the pixels costs about a quarter of the time. The screen UI is drawn after,
// at full resolution.
#pragma once

#include "front/gl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace front {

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
  // On a software rasteriser an image a whole number of times smaller than the window is
  // read back, enlarged by the processor and copied over the window as it is, which costs
  // a fraction of shading every window pixel.
  void enlargeOnProcessor(bool on) {
    if (on != onProcessor_) width_ = 0;  // made again at the next frame
    onProcessor_ = on;
  }

 private:
  void resize(int width, int height);
  void makeEnlargedTarget(int width, int height);
  void release();
  void stretchWithShader();
  void enlargeAndCopy();

  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, program_ = 0, vao_ = 0;
  // The window-sized picture the processor enlarged, and the framebuffer to copy it from.
  GLuint enlargedFramebuffer_ = 0, enlargedColour_ = 0;
  std::vector<std::uint32_t> readBack_, enlarged_;
  int width_ = 0, height_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  int sizedForWidth_ = 0, sizedForHeight_ = 0;  // the window the image was made for
  bool drawing_ = false;
  bool onProcessor_ = false;
};

struct RenderScale {
  float scale = 1.0f;
  bool enlargeOnProcessor = false;  // see ScaledTarget::enlargeOnProcessor
  std::string reason;               // one line for the log: what was chosen and why
  bool settingRejected = false;
};

// POCKETPITCH_RENDER_SCALE if it is set (a number from 0.25 to 1), else half resolution
// on a software rasteriser and full resolution on a graphics card; a software
// rasteriser enlarges on the processor.
RenderScale chooseRenderScale(const char* glRenderer, const char* setting);

}  // namespace front
