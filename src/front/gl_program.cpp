/*
 * Joins GLSL source parts into a vertex and a fragment shader and links them into one program
 * object, which the caller owns and deletes.
 */
#include "front/gl_program.h"

#include <cstdio>
#include <vector>

namespace front {

namespace {

GLuint compile(GLenum kind, std::initializer_list<const char*> parts) {
  const GLuint shader = glCreateShader(kind);
  const std::vector<const char*> sources(parts);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024];
    // The log is cut to 1023 characters and a terminating zero. A failed shader is still returned,
    // so the caller attaches it like any other.
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    std::fprintf(stderr, "pocketpitch: a shader did not compile: %s\n", message);
  }
  return shader;
}

}  // namespace

GLuint linkProgram(std::initializer_list<const char*> vertexParts,
                   std::initializer_list<const char*> fragmentParts) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexParts);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentParts);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Both shaders are still attached, so this only marks them: the driver frees them once the
  // program itself is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return program;
}

}  // namespace front
