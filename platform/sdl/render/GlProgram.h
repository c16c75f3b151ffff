// One linked GLSL program. Needs a current GL context for its whole life.
#pragma once

#include <string>

#include "platform/sdl/render/Shaders.h"

namespace zq {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links `source` under `versionLine`; false with the driver's log in `error`.
  bool build(const ShaderSource& source, const char* versionLine, std::string& error);
  unsigned id() const { return id_; }
  /// A uniform's location (-1 when the program has none by that name).
  int uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace zq
