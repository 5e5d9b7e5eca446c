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
inline constexpr const char* kShaderPrelude = "#version 330 core\n#define NOPERSPECTIVE noperspective\n";
#endif

}  // namespace front
