// The renderer's GLSL programs. The bodies are written once for both OpenGL 3.3 core and
// OpenGL ES 3.0 (precision qualifiers, explicit attribute locations, no desktop-only
// built-ins); only the version line differs.
#pragma once

#include <array>

namespace zq {

struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

/// The first line of every shader for the current kind of context.
const char* glslVersionLine(bool openGlEs);

extern const ShaderSource kLitShader;       // meshes: sun with shadow, ambient, emission, fog
extern const ShaderSource kShadowShader;    // depth only, from the sun
extern const ShaderSource kSkyShader;       // vertical gradient behind everything
extern const ShaderSource kParticleShader;  // camera-facing round billboards
// Post-effects (PostShaders.cpp): full-screen passes over the drawn scene.
extern const ShaderSource kSunShaftShader;
extern const ShaderSource kBloomBlurShader;
extern const ShaderSource kBloomCombineShader;
extern const ShaderSource kColorGradingShader;

inline std::array<const ShaderSource*, 8> allShaders() {
  return {&kLitShader,      &kShadowShader,    &kSkyShader,          &kParticleShader,
          &kSunShaftShader, &kBloomBlurShader, &kBloomCombineShader, &kColorGradingShader};
}

// Vertex attribute locations shared by the meshes' vertex arrays and the shaders.
enum AttributeLocation : unsigned {
  kAttrPosition = 0,
  kAttrNormal = 1,
  kAttrUv = 2,
  kAttrModel = 3,  // a mat4: locations 3 to 6
  kAttrColor = 7,
};

}  // namespace zq
