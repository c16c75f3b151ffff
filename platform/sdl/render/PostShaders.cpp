/*
 * Holds the GLSL of the full-screen passes. PostChain sets the uniforms by the names declared
 * here, so a rename must be made in both places. One vertex shader serves all the passes: vertex
 * ids 0, 1 and 2 give (0, 0), (2, 0) and (0, 2), which become clip positions (-1, -1), (3, -1) and
 * (-1, 3), a triangle whose visible part has coordinates 0 to 1.
 */
#include "platform/sdl/render/Shaders.h"

namespace zq {
namespace {

// One triangle that covers the screen, with texture coordinates 0-1 across it.
constexpr const char* kFullscreenVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

const ShaderSource kSunShaftShader{"sun shafts", kFullscreenVertex, R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform highp sampler2D uDepth;
uniform vec2 uSun;      // the sun on screen (0-1)
uniform vec3 uColor;    // colour x intensity x fade
uniform float uLength;  // fraction of the way to the sun gathered
uniform float uRadius;  // of the glowing sky round the sun (screen heights)
uniform float uAspect;  // width / height
out vec4 fragColor;
const int kTaps = 40;

// Sky near the sun, where nothing stands in front of it.
vec3 source(vec2 p) {
  if (texture(uDepth, p).r < 0.99999) return vec3(0.0);
  vec2 d = (p - uSun) * vec2(uAspect, 1.0);
  return texture(uScene, p).rgb * max(1.0 - length(d) / uRadius, 0.0);
}

void main() {
  vec3 base = texture(uScene, vUv).rgb;
  vec2 delta = (uSun - vUv) * (uLength / float(kTaps));
  vec2 p = vUv;
  float weight = 1.0;
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) {
    sum += source(p) * weight;
    weight *= 0.97;
    p += delta;
  }
  fragColor = vec4(base + sum * (2.0 / float(kTaps)) * uColor, 1.0);
}
)"};

// A box of four taps `uSpread` source texels off centre, keeping what is brighter than
// `uThreshold`: the bright pass (threshold, half a texel), then down the chain and back up
// (threshold 0), added onto the larger image on the way up.
const ShaderSource kBloomBlurShader{"bloom blur", kFullscreenVertex, R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
uniform float uSpread;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec2 d = uTexel * uSpread;
  vec3 c = 0.25 * (texture(uSource, vUv + vec2(-d.x, -d.y)).rgb + texture(uSource, vUv + vec2(d.x, -d.y)).rgb +
                   texture(uSource, vUv + vec2(-d.x, d.y)).rgb + texture(uSource, vUv + vec2(d.x, d.y)).rgb);
  float bright = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * (max(bright - uThreshold, 0.0) / max(bright, 1e-4)), 1.0);
}
)"};

// The half-size bloom image is stretched to full size by its linear filter.
const ShaderSource kBloomCombineShader{"bloom combine", kFullscreenVertex, R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uIntensity;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uIntensity, 1.0); }
)"};

// With 16 texels a side, 0 samples at 0.03125 and 1 at 0.96875. GLSL ES gives sampler3D no default
// precision, so it is declared here.
const ShaderSource kColorGradingShader{"colour grading", kFullscreenVertex, R"(
precision highp float;
precision highp sampler3D;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler3D uLookup;
uniform float uSize;       // texels along each side of the lookup
uniform float uIntensity;
out vec4 fragColor;
void main() {
  vec3 c = clamp(texture(uScene, vUv).rgb, 0.0, 1.0);
  // Texel centres: 0 maps to the first, 1 to the last.
  vec3 graded = texture(uLookup, c * ((uSize - 1.0) / uSize) + 0.5 / uSize).rgb;
  fragColor = vec4(mix(c, graded, uIntensity), 1.0);
}
)"};

}  // namespace zq
