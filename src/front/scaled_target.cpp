#include "front/scaled_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "front/enlarge_image.h"
#include "front/gl_program.h"

namespace front {

namespace {

constexpr float kLeastScale = 0.25f;
constexpr float kSoftwareScale = 0.5f;

// One triangle over the whole window, textured with the scaled image: the rasteriser
// shades whole tiles fastest, and a triangle that covers them all has no edges inside.
// The image lies flat on the window, so its coordinates need no perspective division.
const char* kStretchVertexShader = R"(
NOPERSPECTIVE out vec2 texCoord;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  texCoord = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
})";

const char* kStretchFragmentShader = R"(
NOPERSPECTIVE in vec2 texCoord;
uniform sampler2D image;
out vec4 fragment;
void main() {
  fragment = texture(image, texCoord);
})";

bool softwareRasteriser(const char* renderer) {
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "SWR", "Software Rasterizer"}) {
    if (std::strstr(renderer, name)) return true;
  }
  return false;
}

}  // namespace

RenderScale chooseRenderScale(const char* glRenderer, const char* setting) {
  RenderScale chosen;
  const bool software = softwareRasteriser(glRenderer);
  chosen.enlargeOnProcessor = software;
  if (setting && *setting) {
    char* end = nullptr;
    const float value = std::strtof(setting, &end);
    if (end != setting && *end == '\0' && std::isfinite(value) && value >= kLeastScale &&
        value <= 1.0f) {
      chosen.scale = value;
      chosen.reason = "Drawing the 3-D scene at " + std::to_string(value) +
                      " of the window's resolution (POCKETPITCH_RENDER_SCALE)";
      return chosen;
    }
    chosen.settingRejected = true;
    chosen.reason = "POCKETPITCH_RENDER_SCALE should be a number from 0.25 to 1, not \"" +
                    std::string(setting) + "\"; ignoring it. ";
  }
  if (software) {
    chosen.scale = kSoftwareScale;
    chosen.reason += "Software rendering (" + std::string(glRenderer) +
                     "): drawing the 3-D scene at half resolution";
  } else {
    chosen.reason += "Drawing the 3-D scene at full resolution";
  }
  return chosen;
}

ScaledTarget::~ScaledTarget() {
  release();
}

void ScaledTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (enlargedFramebuffer_) glDeleteFramebuffers(1, &enlargedFramebuffer_);
  if (enlargedColour_) glDeleteTextures(1, &enlargedColour_);
  framebuffer_ = colour_ = depth_ = enlargedFramebuffer_ = enlargedColour_ = 0;
  width_ = height_ = 0;
  if (program_) glDeleteProgram(program_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  program_ = vao_ = 0;
}

namespace {

// A colour texture laid out as windows usually are (blue, green, red, alpha): left unsized,
// the driver keeps that layout, so reading it back or copying it to the window is a plain
// copy.
GLuint makeColourTexture(int width, int height, GLint filter) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kTexelFormat, kTexelType, nullptr);
  return texture;
}

}  // namespace

void ScaledTarget::makeEnlargedTarget(int width, int height) {
  readBack_.resize(static_cast<std::size_t>(width) * height);
  enlarged_.resize(static_cast<std::size_t>(windowWidth_) * windowHeight_);
  glGenFramebuffers(1, &enlargedFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, enlargedFramebuffer_);
  enlargedColour_ = makeColourTexture(windowWidth_, windowHeight_, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, enlargedColour_, 0);
  // A driver that cannot keep it leaves the stretching to the shader.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &enlargedFramebuffer_);
    glDeleteTextures(1, &enlargedColour_);
    enlargedFramebuffer_ = enlargedColour_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledTarget::resize(int width, int height) {
  release();
  // A whole number of window pixels to one image pixel (half resolution) is copied as it
  // is, which is sharper and cheaper than blending neighbours.
  const bool whole = windowWidth_ % width == 0 && windowHeight_ % height == 0;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  colour_ = makeColourTexture(width, height, whole ? GL_NEAREST : GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  program_ =
      linkProgram({kShaderPrelude, kStretchVertexShader}, {kShaderPrelude, kStretchFragmentShader});

  glGenVertexArrays(1, &vao_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (onProcessor_ && whole) makeEnlargedTarget(width, height);
  width_ = width;
  height_ = height;
  sizedForWidth_ = windowWidth_;
  sizedForHeight_ = windowHeight_;
}

void ScaledTarget::begin(int windowWidth, int windowHeight, float scale) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  const int width = std::max(1, static_cast<int>(std::lround(windowWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(windowHeight * scale)));
  drawing_ = width < windowWidth || height < windowHeight;
  if (!drawing_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    return;
  }
  if (width != width_ || height != height_ || windowWidth != sizedForWidth_ ||
      windowHeight != sizedForHeight_)
    resize(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // A target the driver cannot draw to leaves the scene to the window itself.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    release();
    drawing_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    return;
  }
  glViewport(0, 0, width, height);
}

void ScaledTarget::finish() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
  if (!drawing_) return;
  if (enlargedFramebuffer_) {
    enlargeAndCopy();
  } else {
    stretchWithShader();
  }
}

void ScaledTarget::enlargeAndCopy() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, kTexelFormat, kTexelType, readBack_.data());
  enlargeUpsideDown(readBack_.data(), width_, height_, windowWidth_ / width_,
                    windowHeight_ / height_, enlarged_.data());
  glBindTexture(GL_TEXTURE_2D, enlargedColour_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, windowWidth_, windowHeight_, kTexelFormat, kTexelType,
                  enlarged_.data());
  // Read upside down, as it was enlarged, so that the copy keeps the rows in the order
  // they lie in memory: the driver then copies instead of drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, enlargedFramebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, windowHeight_, windowWidth_, 0, 0, 0, windowWidth_, windowHeight_,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScaledTarget::stretchWithShader() {
  // A plain textured triangle, where a blit takes the rasteriser's slow general path.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace front
