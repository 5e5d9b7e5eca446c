// Compiling and linking the window's small GLSL programs, with a failure reported on
// stderr (the program then draws nothing, and the game goes on).
#pragma once

#include "front/gl.h"

#include <initializer_list>

namespace front {

// The vertex and fragment sources may each come in parts (a #version line, #defines, a
// body), joined in order.
GLuint linkProgram(std::initializer_list<const char*> vertexParts,
                   std::initializer_list<const char*> fragmentParts);

}  // namespace front
