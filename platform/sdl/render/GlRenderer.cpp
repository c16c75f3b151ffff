/*
 * Draws one frame of a World with OpenGL: the sun's shadow map, opaque meshes, sky, decals,
 * see-through meshes and particles, then post effects and, if sizes differ, a scaled copy into the
 * window. render drives the steps. gather lists what is visible, placeSun fits the shadow volume,
 * and sortIntoPasses culls the list into batches that index one shared instance array, which must
 * be uploaded before drawBatches runs. Impl keeps the lists and GL objects between frames. Until
 * init succeeds, render draws nothing and readPixels returns false.
 */
#include "platform/sdl/render/GlRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/render/Frustum.h"
#include "platform/sdl/render/GlProgram.h"
#include "platform/sdl/render/InstanceBatcher.h"
#include "platform/sdl/render/PostChain.h"
#include "platform/sdl/render/Billboard.h"
#include "platform/sdl/render/RenderAssets.h"
#include "platform/sdl/render/SceneTarget.h"
#include "platform/sdl/render/ShadowFit.h"
#include "platform/sdl/render/ShadowMap.h"

namespace zq {
namespace {

// Shadow map size, how far ahead of the camera shadows reach (m) and lookups per pixel.
struct ShadowQuality {
  int mapSize;
  float distance;
  float taps;
};
// Callers test mapSize > 0 to learn whether shadows are on.
ShadowQuality shadowQualityOf(const QualityLevel& level) {
  if (level.shadowMapSize <= 0) return {0, 0.0f, 0.0f};
  return {level.shadowMapSize, level.shadowDistance, static_cast<float>(level.shadowTaps)};
}

constexpr float kShadowCasterReach = 60.0f;  // (m) beyond the shadowed area, towards the sun
constexpr ParticleLook kUnknownParticles{};

// init fills this by position, so the members must stay in the same order as its list. All are
// ints, so a mix-up would compile and send values to the wrong uniforms.
struct LitUniforms {
  int viewProjection, lightViewProjection, shadowNormalOffset, texture, shadowMap, shadowTaps, shadowTexel, toLight,
      lightColor, ambientTop, ambientBottom, emission, specular, cameraPosition, fog;
};

// The sun as this frame uses it.
struct SunSetup {
  glm::vec3 direction;  // the way the light travels
  glm::vec3 colour;
  ShadowQuality shadows;
  float shadowRadius;        // (m) around the shadowed area's centre
  glm::mat4 viewProjection;  // world to shadow map
};

// A visible renderer of this frame, before culling.
struct Candidate {
  InstanceData instance;
  // Centre and radius form a bounding sphere in world space, which both the camera and the shadow
  // volume are tested against.
  glm::vec3 centre;
  float radius;
  // The centre's z in view space, used to order batches.
  float viewDepth;
  int mesh;
  int material;
  bool seeThrough;
  // Decals set seeThrough as well, so this flag has to be tested first.
  bool decal;
};

// These act on the program in use, so glUseProgram must come first. GL ignores location -1, so a
// uniform the linker dropped needs no check.
void setUniform(int location, const glm::mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
void setUniform(int location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }
void setUniform(int location, const glm::vec4& v) { glUniform4fv(location, 1, glm::value_ptr(v)); }

}  // namespace

struct GlRenderer::Impl {
  bool ready = false;
  GlProgram lit, shadow, sky, particles;
  LitUniforms litU{};
  int shadowViewProjection = -1;
  int skyInverseViewProjection = -1, skyCameraPosition = -1, skyTop = -1, skyHorizon = -1, skyBottom = -1;
  int particleViewProjection = -1, particleRight = -1, particleUp = -1;
  RenderAssets assets;
  ShadowMap shadowMap;
  SceneTarget target;
  PostChain post;
  SceneTarget scaled;  // the last post pass's output when the frame is scaled into the window
  unsigned instanceBuffer = 0, particleBuffer = 0, particleVao = 0, emptyVao = 0;
  // In bytes; upload grows these and they never shrink.
  std::size_t instanceCapacity = 0, particleCapacity = 0;
  int maxSamples = 0;

  // Reused every frame.
  std::vector<Candidate> candidates;
  InstanceBatcher shadowBatches, opaqueBatches, decalBatches, seeThroughBatches;
  std::vector<InstanceData> frameInstances;
  std::vector<Billboard> billboards;      // covering particles, then ...
  std::vector<Billboard> glowBillboards;  // ... particles that add light
  // Points at a component of the world being drawn; gather resets it each frame, before the old
  // pointer could outlive its light.
  const Light* sun = nullptr;
  // Set before gather, which measures depths with it; drawParticles later takes the camera's axes
  // from it.
  glm::mat4 view{1.0f};
  std::size_t particleLimit = 0;  // the quality level's

  FrameStats stats;
  glm::ivec2 lastSize{0};

  glm::ivec2 lastRenderSize{0};
  // Mutable so that the const readPixels can draw into it.
  mutable SceneTarget screenshot;  // the window's picture brought back to the entry's size

  // Where a frame of `size` shows in the window: as large as fits with its aspect kept.
  static std::pair<glm::ivec2, glm::ivec2> shownRect(glm::ivec2 size, glm::ivec2 window) {
    // The tighter side decides. A 640 x 480 frame in a 1920 x 1080 window gets min(3, 2.25) =
    // 2.25, so it shows at 1440 x 1080, starting at (240, 0).
    const float scale = std::min(static_cast<float>(window.x) / static_cast<float>(size.x),
                                 static_cast<float>(window.y) / static_cast<float>(size.y));
    const glm::ivec2 shown(glm::round(glm::vec2(size) * scale));
    return {(window - shown) / 2, shown};
  }
  static void scaleIntoWindow(unsigned image, glm::ivec2 size, glm::ivec2 window) {
    const auto [from, shown] = shownRect(size, window);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    // The blit covers only the shown rectangle, so the black clear is what fills the bars beside
    // it.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // `image` is a framebuffer's name, not a texture's.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, image);
    glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, from.x + shown.x, from.y + shown.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  }
  bool rendered = false;
  bool warnedNoCamera = false;
  bool warnedSamples = false;
  std::vector<std::string> warnedPresets;

  bool init(const std::string& contentDir);
  void gather(World& world);
  void gatherObject(SceneObject& o);
  void gatherDecal(const Decal& decal);
  void sortIntoPasses(const Frustum& camera, const Frustum* shadowVolume);
  void upload(unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes);
  void drawBatches(const InstanceBatcher& batches, bool withMaterials, int& counter);
  SunSetup placeSun(const Camera& camera, const QualitySettings& quality);
  void setLitUniforms(const SunSetup& sun, const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
                      const QualitySettings& quality);
  void drawSky(const QualitySettings& quality, const Camera& camera, const glm::mat4& viewProjection);
  void drawParticles(const glm::mat4& viewProjection);
  void setState();
  int sampleCount(int asked);
  PostEffects effectsOf(const Camera& camera, const SunSetup& sun, float aspect);
};

bool GlRenderer::Impl::init(const std::string& contentDir) {
  // The epoxy queries and GL calls below need a current context, so this test comes first.
  if (!SDL_GL_GetCurrentContext()) {
    Log::warning("renderer: no OpenGL context is current; the game runs without a picture");
    return false;
  }
  const bool es = !epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  // epoxy gives the version as major times 10 plus minor: 33 is OpenGL 3.3 and 30 is OpenGL ES
  // 3.0.
  if (version < (es ? 30 : 33)) {
    Log::warning("renderer: OpenGL 3.3 is missing (the driver offers {} {}.{}); the game runs without a picture",
                 es ? "OpenGL ES" : "OpenGL", version / 10, version % 10);
    return false;
  }
  for (auto [program, source] : {std::pair{&lit, &kLitShader}, std::pair{&shadow, &kShadowShader},
                                 std::pair{&sky, &kSkyShader}, std::pair{&particles, &kParticleShader}}) {
    std::string error;
    if (!program->build(*source, glslVersionLine(es), error)) {
      Log::error("renderer: the {} shader did not build: {}", source->name, error);
      return false;
    }
  }
  // Locations stay fixed until a program is linked again, so they are looked up once here and not
  // each frame.
  litU = {lit.uniform("uViewProjection"), lit.uniform("uLightViewProjection"), lit.uniform("uShadowNormalOffset"),
          lit.uniform("uTexture"),        lit.uniform("uShadowMap"),           lit.uniform("uShadowTaps"),
          lit.uniform("uShadowTexel"),    lit.uniform("uToLight"),             lit.uniform("uLightColor"),
          lit.uniform("uAmbientTop"),     lit.uniform("uAmbientBottom"),       lit.uniform("uEmission"),
          lit.uniform("uSpecular"),       lit.uniform("uCameraPosition"),      lit.uniform("uFog")};
  shadowViewProjection = shadow.uniform("uLightViewProjection");
  skyInverseViewProjection = sky.uniform("uInverseViewProjection");
  skyCameraPosition = sky.uniform("uCameraPosition");
  skyTop = sky.uniform("uTop");
  skyHorizon = sky.uniform("uHorizon");
  skyBottom = sky.uniform("uBottom");
  particleViewProjection = particles.uniform("uViewProjection");
  particleRight = particles.uniform("uCameraRight");
  particleUp = particles.uniform("uCameraUp");

  glGenBuffers(1, &instanceBuffer);
  glGenBuffers(1, &particleBuffer);
  // The sky triangle reads no attributes, yet a core profile draws nothing without a vertex array
  // bound.
  glGenVertexArrays(1, &emptyVao);
  glGenVertexArrays(1, &particleVao);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
  for (unsigned i = 0; i < 2; ++i) {  // centre and size, colour: one per particle, pointed at each draw
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  {
    std::string error;
    if (!post.init(contentDir, glslVersionLine(es), error)) {
      Log::error("renderer: the {} shader did not build", error);
      return false;
    }
  }
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // setLitUniforms also divides by the map's size, so the map needs one before the first frame.
  shadowMap.resize(16);  // something to bind while shadows are off
  assets.init(contentDir);
  return true;
}

void GlRenderer::Impl::gather(World& world) {
  // clear() keeps the vectors' memory, so a steady scene stops allocating after a few frames.
  candidates.clear();
  billboards.clear();
  glowBillboards.clear();
  sun = nullptr;
  world.forEachObject([this](SceneObject& o) { gatherObject(o); });
}

void GlRenderer::Impl::gatherObject(SceneObject& o) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    // The first matching type takes the component, so a class derived from one named earlier in
    // this chain would never reach a branch of its own.
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
      if (!r->visible) continue;
      const ResolvedLook look = assets.resolve(*r);
      const RenderMaterial& material = assets.material(look.material);
      const glm::vec4 colour = material.color * r->color;
      if (colour.a <= 0.0f) continue;  // wholly faded out: nothing to see, no shadow
      glm::mat4 model = o.transform().localToWorld();
      // Each call multiplies on the right, so a vertex is scaled by size first and then moved by
      // center, and center is not itself scaled by size. With size 2 and center x = 1, a corner at
      // 0.5 lands at 2 in the object's space.
      if (r->center != glm::vec3(0.0f)) model = glm::translate(model, r->center);
      if (r->size != glm::vec3(1.0f)) model = glm::scale(model, r->size);
      const MeshBounds& bounds = assets.mesh(look.mesh).bounds();
      // The column lengths are the scales along the mesh's axes. Taking the largest keeps the
      // sphere round the mesh under uneven scaling: a cube with size (1, 3, 1) goes from radius
      // 0.866 to 2.6.
      const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                    glm::length(glm::vec3(model[2]))});
      const glm::vec3 centre = glm::vec3(model * glm::vec4(bounds.centre, 1.0f));
      // The combined alpha of material and renderer picks the pass; the texture's own alpha plays
      // no part here.
      candidates.push_back({{model, colour}, centre, bounds.radius * scale, (view * glm::vec4(centre, 1.0f)).z, look.mesh,
                            look.material, colour.a < 1.0f, false});
    } else if (auto* decal = dynamic_cast<Decal*>(c.get())) {
      gatherDecal(*decal);
    } else if (auto* effect = dynamic_cast<ParticleEffect*>(c.get())) {
      // Tested before the look is fetched, so an effect with no live particles causes no warning.
      if (effect->particles().empty()) continue;
      const ParticleLook* look = assets.library().particles(effect->preset);
      if (!look) {
        look = &kUnknownParticles;
        // Each unknown preset is reported once, not every frame.
        if (std::find(warnedPresets.begin(), warnedPresets.end(), effect->preset) == warnedPresets.end()) {
          warnedPresets.push_back(effect->preset);
          Log::warning("renderer: no particle look '{}' in materials.json for '{}'; drawing its particles untinted",
                       effect->preset, o.path());
        }
      }
      std::vector<Billboard>& into = look->additive ? glowBillboards : billboards;
      for (const Particle& p : effect->particles()) {
        // The limit is shared by both lists and all effects, first come first served. With a limit
        // of 1000 and 900 gathered, an effect of 300 adds 100.
        if (billboards.size() + glowBillboards.size() >= particleLimit) break;
        into.push_back({glm::vec4(p.position, p.size), p.color * look->color});
      }
    } else if (auto* light = dynamic_cast<Light*>(c.get())) {
      // The first enabled directional light met becomes the sun; later ones are passed over.
      if (!sun && light->type == Light::Type::Directional) sun = light;
    }
  }
}

void GlRenderer::Impl::gatherDecal(const Decal& decal) {
  const ResolvedLook look = assets.resolve(decal);
  const glm::vec4 colour = assets.material(look.material).color * decal.color;
  if (colour.a <= 0.0f || decal.size.x <= 0.0f || decal.size.y <= 0.0f) return;
  // The built-in plane faces +Y; the decal faces its object's +Z. Position and rotation only:
  // the size stays in metres on a scaled surface.
  const Transform& t = decal.transform();
  glm::mat4 model = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  // A quarter turn about X takes +Y to +Z, so the plane's face ends up along the object's forward
  // axis.
  model = glm::rotate(model, glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  // Scaling applies before the turn, so the decal's height goes on the plane's Z. Y stays 1
  // because the plane has no thickness.
  model = glm::scale(model, glm::vec3(decal.size.x, 1.0f, decal.size.y));
  const glm::vec3 centre = t.position();
  // Half the diagonal: a 3 x 4 m decal gets a radius of 2.5 m.
  const float radius = 0.5f * glm::length(decal.size);
  candidates.push_back({{model, colour}, centre, radius, (view * glm::vec4(centre, 1.0f)).z, look.mesh, look.material,
                        true, true});
}

void GlRenderer::Impl::sortIntoPasses(const Frustum& camera, const Frustum* shadowVolume) {
  shadowBatches.clear();
  opaqueBatches.clear();
  seeThroughBatches.clear();
  decalBatches.clear();
  for (const Candidate& c : candidates) {
    if (c.decal) {
      if (camera.intersectsSphere(c.centre, c.radius)) {
        decalBatches.add(InstanceBatcher::meshMaterialOrder(c.mesh, c.material, c.viewDepth), c.mesh, c.material, c.instance);
      }
      continue;  // marks cast no shadow
    }
    if (c.seeThrough) {
      if (camera.intersectsSphere(c.centre, c.radius)) {
        // Blending mixes with what is already there, so these go far to near, even where that
        // splits copies of one mesh into more batches.
        seeThroughBatches.add(InstanceBatcher::backToFrontOrder(c.viewDepth, c.mesh, c.material), c.mesh, c.material,
                              c.instance);
      }
      continue;  // see-through surfaces cast no shadow
    }
    if (camera.intersectsSphere(c.centre, c.radius)) {
      opaqueBatches.add(InstanceBatcher::meshMaterialOrder(c.mesh, c.material, c.viewDepth), c.mesh, c.material, c.instance);
    }
    // Tested apart from the camera, since an object outside the view can still throw its shadow
    // into it.
    if (shadowVolume && shadowVolume->intersectsSphere(c.centre, c.radius)) {
      // Material and depth are fixed at 0, so copies of a mesh share one batch whatever their
      // materials; the shadow pass draws without materials.
      shadowBatches.add(InstanceBatcher::meshMaterialOrder(c.mesh, 0, 0.0f), c.mesh, 0, c.instance);
    }
  }
  frameInstances.clear();
  // The four builds share one array, and each batch's `first` counts from that array's start.
  // Clear it only before the first build, and upload it after the last.
  shadowBatches.build(frameInstances);
  opaqueBatches.build(frameInstances);
  decalBatches.build(frameInstances);
  seeThroughBatches.build(frameInstances);
}

SunSetup GlRenderer::Impl::placeSun(const Camera& camera, const QualitySettings& quality) {
  SunSetup s;
  // Without a sun the light is black and points down, so the direction passed to normalize is
  // never zero.
  s.direction = sun ? sun->transform().forward() : glm::vec3(0.0f, -1.0f, 0.0f);
  s.colour = sun ? glm::vec3(sun->color) * sun->intensity : glm::vec3(0.0f);
  s.shadows = sun && sun->shadows ? shadowQualityOf(quality.current()) : ShadowQuality{0, 0.0f, 0.0f};
  s.shadowRadius = 0.6f * s.shadows.distance;  // holds the view out to that distance
  s.viewProjection = glm::mat4(1.0f);
  if (s.shadows.mapSize > 0) {
    // The focus lies half the shadow distance ahead. For 50 m that is 25 m, and the 30 m radius
    // then reaches from 5 m behind the camera to 55 m in front.
    const glm::vec3 focus = camera.transform().position() + camera.transform().forward() * (0.5f * s.shadows.distance);
    s.viewProjection = fitShadow(s.direction, focus, s.shadowRadius, kShadowCasterReach, s.shadows.mapSize);
    shadowMap.resize(s.shadows.mapSize);
  }
  return s;
}

void GlRenderer::Impl::setLitUniforms(const SunSetup& s, const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
                                      const QualitySettings& quality) {
  const glm::vec3 ambient(quality.ambientLight);
  // The width of one shadow map texel in the world: a 30 m radius on a 2048 map gives 60 / 2048 =
  // 0.029 m, and so a normal offset of 0.044 m.
  const float texelSize = s.shadows.mapSize > 0 ? s.shadowRadius * 2.0f / static_cast<float>(s.shadows.mapSize) : 0.0f;
  const LitUniforms& u = litU;
  glUseProgram(lit.id());
  setUniform(u.viewProjection, viewProjection);
  setUniform(u.lightViewProjection, s.viewProjection);
  glUniform1f(u.shadowNormalOffset, 1.5f * texelSize);
  // Texture unit 0 takes the material's texture, bound in drawBatches, and unit 1 the shadow map,
  // bound below.
  glUniform1i(u.texture, 0);
  glUniform1i(u.shadowMap, 1);
  glUniform1f(u.shadowTaps, s.shadows.taps);
  // Takes the map's real size, because the quality level's is 0 while shadows are off.
  glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(shadowMap.size()));
  setUniform(u.toLight, -glm::normalize(s.direction));
  setUniform(u.lightColor, s.colour);
  setUniform(u.ambientTop, ambient);
  setUniform(u.ambientBottom, ambient * 0.55f);
  setUniform(u.cameraPosition, cameraPosition);
  setUniform(u.fog, quality.fog ? glm::vec4(glm::vec3(quality.fogColor), quality.fogDensity) : glm::vec4(0.0f));
  // Unit 1 stays active after this; drawBatches selects unit 0 itself before it binds.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
}

void GlRenderer::Impl::upload(unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
  // The buffer is left bound on purpose: drawParticles sets its attribute pointers against this
  // binding.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Growth at least doubles: from 1000 bytes, a need of 1100 gives 2000 and a need of 5000 gives
  // 5000.
  if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
  // Fresh storage each frame, so the driver need not wait for last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Draws one pass's batches from the shared instance buffer. With materials on, the lit program
// must be in use, since the emission and specular locations belong to it.
void GlRenderer::Impl::drawBatches(const InstanceBatcher& batches, bool withMaterials, int& counter) {
  // No batch uses -1, so the first one always sets its material; after that, a run of equal
  // materials sets it once.
  int boundMaterial = -1;
  for (const DrawBatch& b : batches.batches()) {
    if (withMaterials && b.material != boundMaterial) {
      const RenderMaterial& m = assets.material(b.material);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, m.texture ? m.texture->id() : 0);
      setUniform(litU.emission, m.emission);
      glUniform1f(litU.specular, m.specular);
      boundMaterial = b.material;
    }
    const GlMesh& mesh = assets.mesh(b.mesh);
    mesh.bindInstances(instanceBuffer, b.first);
    mesh.drawInstanced(static_cast<int>(b.count));
    // The caller's counter tells the passes apart, while drawCalls adds them all up.
    ++counter;
    ++stats.drawCalls;
    stats.triangles += static_cast<std::int64_t>(mesh.triangleCount()) * b.count;
  }
}

void GlRenderer::Impl::drawSky(const QualitySettings& quality, const Camera& camera, const glm::mat4& viewProjection) {
  const std::string& name = quality.skybox;
  const SkyLook* look = name.empty() ? nullptr : assets.library().sky(name);
  // With no sky, the camera's background colour from the clear stays visible.
  if (!look) return;
  glUseProgram(sky.id());
  // The inverse takes points on the screen back into the world, which gives each pixel its viewing
  // direction.
  setUniform(skyInverseViewProjection, glm::inverse(viewProjection));
  setUniform(skyCameraPosition, camera.transform().position());
  setUniform(skyTop, look->top);
  setUniform(skyHorizon, look->horizon);
  setUniform(skyBottom, look->bottom);
  // The sky writes no depth, so it cannot hide what is drawn after it. Culling is off so that the
  // triangle's winding does not matter.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  ++stats.triangles;
}

void GlRenderer::Impl::drawParticles(const glm::mat4& viewProjection) {
  if (billboards.empty() && glowBillboards.empty()) return;
  // Remembers where the glowing particles will start, before they are joined on for a single
  // upload.
  const std::size_t covering = billboards.size();
  billboards.insert(billboards.end(), glowBillboards.begin(), glowBillboards.end());
  upload(particleBuffer, particleCapacity, billboards.data(), billboards.size() * sizeof(Billboard));
  glUseProgram(particles.id());
  setUniform(particleViewProjection, viewProjection);
  // The rows of the view matrix's rotation are the camera's axes in the world. glm indexes columns
  // first, so [0][0], [1][0], [2][0] is the first row: right.
  setUniform(particleRight, glm::vec3(view[0][0], view[1][0], view[2][0]));
  setUniform(particleUp, glm::vec3(view[0][1], view[1][1], view[2][1]));
  glBindVertexArray(particleVao);
  const auto draw = [&](std::size_t first, std::size_t count) {
    if (count == 0) return;
    // As in GlMesh, the byte offset in the pointers picks the first instance.
    const std::size_t base = first * sizeof(Billboard);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(base + offsetof(Billboard, centreSize)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard), reinterpret_cast<const void*>(base + offsetof(Billboard, color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<std::int64_t>(count);
  };
  draw(0, covering);
  // Glowing particles add their colour and leave the picture behind at full strength, so their
  // order among themselves does not matter.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  draw(covering, glowBillboards.size());
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::Impl::setState() {
  // The UI layer may have left anything set; the scene starts from a known state.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal also passes fragments at the cleared depth of 1.0, which a strict less would
  // reject.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the write masks and the scissor test, so these must be reset before the frame's
  // first clear.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes turn their corners the other way on screen: the engine's axes are left-handed.
  glFrontFace(GL_CW);
}

int GlRenderer::Impl::sampleCount(int asked) {
  if (asked < 2) return 0;
  // More samples than the driver offers give broken frames rather than an error.
  if (asked > maxSamples && !warnedSamples) {
    Log::warning("renderer: {} anti-aliasing samples asked for, the driver offers {}; using {}", asked, maxSamples, maxSamples);
    warnedSamples = true;
  }
  // Gives 0 (no multisampling) or at least 2. Asking for 8 gives 4 where the driver stops at 4,
  // and 0 where it stops at 1.
  return std::min(asked, maxSamples) >= 2 ? std::min(asked, maxSamples) : 0;
}

PostEffects GlRenderer::Impl::effectsOf(const Camera& camera, const SunSetup& s, float aspect) {
  PostEffects fx;
  for (const auto& c : camera.object().components()) {
    if (!c->enabled()) continue;
    if (auto* shafts = dynamic_cast<SunShafts*>(c.get())) {
      if (!sun) continue;
      // The sun as a point far off along the light's way back; past the view's edges the shafts
      // fade out over the margin, and behind the camera there are none.
      const glm::vec3 far = camera.transform().position() - glm::normalize(s.direction) * (0.5f * camera.farClip);
      const glm::vec3 v = camera.worldToViewportPoint(far, aspect);
      // How far the sun lies beyond the 0 to 1 viewport, on its worst side. At v.x = 1.2 this is
      // 0.2, and a fadeMargin of 0.5 leaves a fade of 1 - 0.2 / 0.5 = 0.6.
      const float outside = std::max({0.0f, -v.x, v.x - 1.0f, -v.y, v.y - 1.0f});
      // The floor of 0.001 keeps a zero margin from dividing by zero; the shafts then cut off
      // almost at the edge.
      const float fade = v.z > 0.0f ? std::clamp(1.0f - outside / std::max(shafts->fadeMargin, 1e-3f), 0.0f, 1.0f) : 0.0f;
      if (fade <= 0.0f || shafts->intensity <= 0.0f) continue;
      fx.shafts = shafts;
      fx.sunOnScreen = glm::vec2(v);
      fx.shaftFade = fade;
    } else if (auto* bloom = dynamic_cast<Bloom*>(c.get())) {
      // If the camera has several enabled ones, the last wins.
      fx.bloom = bloom;
    } else if (auto* grading = dynamic_cast<ColorGrading*>(c.get())) {
      fx.grading = grading;
    }
  }
  post.settle(fx);
  return fx;
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(const std::string& contentDir) {
  impl_->ready = impl_->init(contentDir);
  return impl_->ready;
}

bool GlRenderer::ready() const { return impl_->ready; }

FrameStats GlRenderer::lastFrameStats() const { return impl_->stats; }

void GlRenderer::render(World& world, glm::ivec2 window, glm::ivec2 size) {
  Impl& r = *impl_;
  // Reset before the early return, so a skipped frame does not report the previous one's numbers.
  r.stats = {};
  if (!r.ready || size.x <= 0 || size.y <= 0 || window.x <= 0 || window.y <= 0) return;
  const bool scaling = size != window;
  QualitySettings& quality = QualitySettings::of(world);
  r.assets.setTextureLimit(quality.textureLimit);
  r.setState();
  // Kept for readPixels, which has to work out the same rectangle again.
  r.lastSize = window;
  r.lastRenderSize = size;
  r.rendered = true;

  const Camera* camera = Camera::rendering(world);
  if (!camera) {
    if (!r.warnedNoCamera) Log::warning("renderer: the scene has no enabled camera; drawing black");
    r.warnedNoCamera = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // The view and the particle limit must be set before gather, which reads both.
  r.view = camera->viewMatrix();
  // A positive aspect on the camera overrides the frame's own shape.
  const float aspect = camera->aspect > 0.0f ? camera->aspect : static_cast<float>(size.x) / static_cast<float>(size.y);
  const glm::mat4 viewProjection = camera->projectionMatrix(aspect) * r.view;
  r.particleLimit = static_cast<std::size_t>(quality.current().particleLimit);
  r.gather(world);
  // Comes after gather, which finds the sun.
  const SunSetup sun = r.placeSun(*camera, quality);
  const Frustum shadowVolume(sun.viewProjection);
  r.sortIntoPasses(Frustum(viewProjection), sun.shadows.mapSize > 0 ? &shadowVolume : nullptr);
  r.upload(r.instanceBuffer, r.instanceCapacity, r.frameInstances.data(), r.frameInstances.size() * sizeof(InstanceData));

  if (sun.shadows.mapSize > 0) {
    r.shadowMap.beginPass();
    glUseProgram(r.shadow.id());
    setUniform(r.shadowViewProjection, sun.viewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters a little away from the light, so that lit surfaces do not shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 2.0f);
    r.drawBatches(r.shadowBatches, false, r.stats.shadowDrawCalls);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // Settled before the target is opened, because begin has to know whether the picture will be
  // read again, by post effects or by scaling.
  const PostEffects effects = r.effectsOf(*camera, sun, aspect);
  r.target.begin(size, r.sampleCount(quality.antiAliasing), effects.any() || scaling);
  const glm::vec4 background = camera->background;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  r.setLitUniforms(sun, viewProjection, camera->transform().position(), quality);
  r.drawBatches(r.opaqueBatches, true, r.stats.sceneDrawCalls);

  // Drawn after the opaque meshes, so the depth test can spare the pixels they cover.
  r.drawSky(quality, *camera, viewProjection);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces still test depth, so opaque ones hide them, but write none, so they do not
  // cut each other out.
  glDepthMask(GL_FALSE);
  // The sky may have switched programs. A program keeps its uniform values, so the lit ones need
  // not be sent again.
  glUseProgram(r.lit.id());
  // Decals lie on opaque surfaces: pulled towards the camera, they win the depth test against
  // the surface they sit on and lose it to anything in front.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  r.drawBatches(r.decalBatches, true, r.stats.sceneDrawCalls);
  glDisable(GL_POLYGON_OFFSET_FILL);
  r.drawBatches(r.seeThroughBatches, true, r.stats.sceneDrawCalls);
  // Particles are drawn from either side, whatever way their corners run.
  glDisable(GL_CULL_FACE);
  r.drawParticles(viewProjection);
  // Counts mesh and decal copies in the camera's view; shadow copies and particles are left out.
  r.stats.instances = static_cast<int>(r.opaqueBatches.size() + r.decalBatches.size() + r.seeThroughBatches.size());

  r.target.finish();
  unsigned finalImage = r.target.framebuffer();
  if (effects.any()) {
    // Framebuffer 0 is the window. When scaling, the last pass goes to `scaled` at the frame's own
    // size instead, and the blit below enlarges or shrinks it.
    unsigned output = 0;
    if (scaling) {
      r.scaled.begin(size, 0, true);
      output = finalImage = r.scaled.framebuffer();
    }
    const int passes = r.post.draw(effects, r.target.colorTexture(), r.target.depthTexture(), size, output);
    r.stats.postPasses = passes;
    r.stats.drawCalls += passes;
  }
  if (scaling) r.scaleIntoWindow(finalImage, size, window);
  // Leaves the whole window bound, with blending, depth test and clockwise winding undone, for
  // whatever draws over the frame next.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
}

bool GlRenderer::readPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const {
  const Impl& r = *impl_;
  // `rendered` is set only by a render call that got past its size checks, so lastSize is positive
  // here.
  if (!r.ready || !r.rendered) return false;
  size = r.lastSize;
  unsigned source = 0;
  if (r.lastRenderSize != r.lastSize) {
    // A scaled frame is read at the size it was drawn at, with what was drawn over it since.
    const auto [from, shown] = Impl::shownRect(r.lastRenderSize, r.lastSize);
    size = r.lastRenderSize;
    r.screenshot.begin(size, 0, true);
    source = r.screenshot.framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The reverse of scaleIntoWindow: the shown rectangle goes back to the frame's size and the
    // black bars are left out.
    glBlitFramebuffer(from.x, from.y, from.x + shown.x, from.y + shown.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  }
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  rgba.resize(row * static_cast<std::size_t>(size.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads the bottom row first.
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from both ends inwards. With 5 rows it swaps 0 with 4 and 1 with 3, and the middle
  // one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::uint8_t* top = rgba.data() + row * static_cast<std::size_t>(y);
    std::uint8_t* bottom = rgba.data() + row * static_cast<std::size_t>(size.y - 1 - y);
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return true;
}

}  // namespace zq
