// OpenGL as each platform has it: 3.3 core through libepoxy on the desktop, WebGL 2
// (OpenGL ES 3.0) in the browser. Shaders start with kShaderPrelude, so one source serves both.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace front {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr const char* kShaderPrelude =
    "#version 300 es\nprecision highp float;\n#define NOPERSPECTIVE\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kShaderPrelude =
    "#version 330 core\n#define NOPERSPECTIVE noperspective\n";
#endif

// How a colour texture's texels lie in memory. The desktop's drivers keep BGRA, so reading
// one back is a plain copy; WebGL knows only RGBA bytes.
#ifdef __EMSCRIPTEN__
inline constexpr GLenum kTexelFormat = GL_RGBA;
inline constexpr GLenum kTexelType = GL_UNSIGNED_BYTE;
#else
inline constexpr GLenum kTexelFormat = GL_BGRA;
inline constexpr GLenum kTexelType = GL_UNSIGNED_INT_8_8_8_8_REV;
#endif

}  // namespace front
