/*
 * Compiles a vertex and a fragment shader and links them into one program. build replaces id_ only
 * after the link succeeds, so a failed rebuild leaves the former program usable. Failures come
 * back as false, with the stage and the driver's log in the error string.
 */
#include "platform/sdl/render/GlProgram.h"

#include <epoxy/gl.h>

namespace zq {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing zero, and some bytes are needed even for an empty log; the loop
  // below strips zeros and line ends.
  std::string log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

GLuint compile(GLenum stage, const char* versionLine, const char* body, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version directive ahead of any code, so it goes in as the first string.
  const char* parts[] = {versionLine, body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const ShaderSource& source, const char* versionLine, std::string& error) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, versionLine, source.vertex, error);
  if (!vertex) return false;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, versionLine, source.fragment, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked here; GL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "link: " + infoLog(program, true);
    glDeleteProgram(program);
    return false;
  }
  // Uniform locations taken from the replaced program must be looked up again.
  if (id_) glDeleteProgram(id_);
  id_ = program;
  return true;
}

int GlProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace zq
