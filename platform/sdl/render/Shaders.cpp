/*
 * Holds the GLSL text of the mesh, shadow, sky and particle programs, each a name with a vertex
 * and a fragment body. The bodies carry no version line, so the text from glslVersionLine() has to
 * go in front of both before compiling. The shadow and lit programs work as a pair: the first
 * writes depth through uLightViewProjection and the second looks that depth up, so both need the
 * same matrix.
 */
#include "platform/sdl/render/Shaders.h"

namespace zq {

// The line break at the end matters, since a directive takes up the rest of its line.
const char* glslVersionLine(bool openGlEs) { return openGlEs ? "#version 300 es\n" : "#version 330 core\n"; }

// Points outside the shadow map count as sunlit. With four taps the lookups sit half a texel off
// on each diagonal and are averaged, which softens the edge. The normal is flipped on back faces
// so both sides of a thin mesh take light, and the highlight is scaled by the sun term so it
// vanishes in shadow. Fog keeps exp(-f * f) of the colour: with density 0.01 at 100 m, f is 1 and
// about 37% remains.
const ShaderSource kLitShader{
    "lit",
    R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPosition;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // The inverse transpose of rotation x scale is the matrix itself with each column divided
  // by its squared length: no matrix inverse per vertex (a skewed parent makes it approximate).
  mat3 m = mat3(aModel);
  vec3 normal = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
  vWorldPosition = world.xyz;
  vNormal = normal;
  vUv = aUv;
  vColor = aColor;
  // Looking the shadow up a little off the surface keeps a face from shadowing itself.
  vLightPosition = uLightViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)",
    R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPosition;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTaps;       // 0: no shadows, 1 or 4 lookups
uniform float uShadowTexel;      // 1 / shadow map size
uniform vec3 uToLight;           // unit vector towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbientTop;
uniform vec3 uAmbientBottom;
uniform vec3 uEmission;
uniform float uSpecular;
uniform vec3 uCameraPosition;
uniform vec4 uFog;               // colour, density (0: no fog)
out vec4 fragColor;

float sunVisibility() {
  if (uShadowTaps < 0.5) return 1.0;
  vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
  if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  if (uShadowTaps < 1.5) return texture(uShadowMap, p);
  float d = 0.5 * uShadowTexel;
  return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, d), p.z)));
}

void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float sun = max(dot(n, uToLight), 0.0);
  if (sun > 0.0) sun *= sunVisibility();
  vec3 ambient = mix(uAmbientBottom, uAmbientTop, n.y * 0.5 + 0.5);
  vec3 toCamera = uCameraPosition - vWorldPosition;
  vec3 halfway = normalize(uToLight + normalize(toCamera));
  float highlight = uSpecular * pow(max(dot(n, halfway), 0.0), 32.0) * sun;
  vec3 colour = albedo.rgb * (ambient + uLightColor * sun) + uLightColor * highlight + uEmission;
  if (uFog.a > 0.0) {
    float f = length(toCamera) * uFog.a;
    colour = mix(uFog.rgb, colour, exp(-f * f));
  }
  fragColor = vec4(colour, albedo.a);
}
)"};

// Position and model matrix use the same locations as in the lit shader, so the meshes' vertex
// arrays serve both. The fragment stage is empty because the rasteriser writes the depth by
// itself.
const ShaderSource kShadowShader{
    "shadow",
    R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)",
    R"(
precision highp float;
void main() {}
)"};

// Needs no vertex buffer: vertex ids 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a triangle
// larger than the screen. Its depth is exactly 1, so against a depth buffer cleared to 1 it passes
// a less-or-equal test but not a strict less. The square root makes the gradient change fastest
// near the horizon: at h = 0.25 it is already half way to the top colour.
const ShaderSource kSkyShader{
    "sky",
    R"(
precision highp float;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
  // One triangle that covers the screen, on the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vDirection = far.xyz / far.w - uCameraPosition;
  gl_Position = vec4(p, 1.0, 1.0);
}
)",
    R"(
precision highp float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  float h = normalize(vDirection).y;
  vec3 colour = h >= 0.0 ? mix(uHorizon, uTop, sqrt(h)) : mix(uHorizon, uBottom, sqrt(-h));
  fragColor = vec4(colour, 1.0);
}
)"};

// Vertex ids 0 to 3 give the corners in triangle-strip order, while centre, size and colour are
// meant to advance per particle. They reuse locations 0 and 1, which meshes use for position and
// normal, so particles need a vertex array of their own. Size is the full width: 2 m reaches 1 m
// from the centre. Alpha falls with the squared radius, so half way out 75% is left.
const ShaderSource kParticleShader{
    "particle",
    R"(
precision highp float;
layout(location = 0) in vec4 aCentreSize;   // world position, size (m)
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vColor = aColor;
  vec3 world = aCentreSize.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * (0.5 * aCentreSize.w);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)",
    R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r));
}
)"};

}  // namespace zq
