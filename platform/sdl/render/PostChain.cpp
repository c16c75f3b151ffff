/*
 * Runs the enabled effects as a chain of full-screen draws, where two full-size images take turns
 * as input and output and bloom works in its own set of ever smaller images. init must succeed
 * first, and settle must run before draw whenever grading is set, because draw takes the lookup's
 * entry for granted. Images follow the frame size, while lookup textures are kept by file name
 * until destruction. The destructor calls GL too, so the context must still be current then.
 */
#include "platform/sdl/render/PostChain.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/CameraEffects.h"

namespace zq {
namespace {

void bindTexture(int unit, GLenum kind, unsigned id) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(kind, id);
}

}  // namespace

PostChain::~PostChain() {
  release();
  for (const auto& [file, l] : lookups_) {
    if (l.texture) glDeleteTextures(1, &l.texture);
  }
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostChain::init(const std::string& contentDir, const char* versionLine, std::string& error) {
  contentDir_ = contentDir;
  for (auto [program, source] : {std::pair{&shafts_, &kSunShaftShader}, std::pair{&blur_, &kBloomBlurShader}, std::pair{&combine_, &kBloomCombineShader},
                                 std::pair{&grading_, &kColorGradingShader}}) {
    if (!program->build(*source, versionLine, error)) {
      error = std::string(source->name) + ": " + error;
      return false;
    }
  }
  // Core profiles refuse to draw without a vertex array bound, even though this one stays empty:
  // the vertex shader works from gl_VertexID alone.
  glGenVertexArrays(1, &vao_);
  return true;
}

// Frees only what depends on the frame size. Zeroing the names and the count lets resize fill the
// levels from 0 again.
void PostChain::release() {
  const auto drop = [](Image& image) {
    if (image.framebuffer) glDeleteFramebuffers(1, &image.framebuffer);
    if (image.texture) glDeleteTextures(1, &image.texture);
    image = {};
  };
  for (Image& i : full_) drop(i);
  for (Image& i : levels_) drop(i);
  levelCount_ = 0;
}

void PostChain::resize(glm::ivec2 size) {
  if (size == size_) return;
  release();
  size_ = size;
  const auto make = [](Image& image, glm::ivec2 s) {
    image.size = s;
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.x, s.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &image.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
  };
  for (Image& i : full_) make(i, size);
  glm::ivec2 s = size;
  // Halves until a side is 2 or less or the array is full: a 64 x 16 frame gives 32 x 8, 16 x 4
  // and 8 x 2, so three levels.
  while (levelCount_ < kMaxBloomLevels && s.x > 2 && s.y > 2) {
    s = glm::max(s / 2, glm::ivec2(1));
    make(levels_[static_cast<std::size_t>(levelCount_++)], s);
  }
}

unsigned PostChain::lookup(const std::string& file) {
  auto it = lookups_.find(file);
  if (it != lookups_.end()) return it->second.texture;
  // The entry goes in before the load, so a failed file stays recorded with texture 0 and is
  // neither read nor warned about again.
  Lookup& l = lookups_[file];
  const std::string path = contentDir_ + "/luts/" + file;
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  l.size = pixels ? ColorGrading::lookupSize(width, height) : 0;
  if (!pixels || l.size == 0) {
    Log::warning("renderer: colour lookup '{}' is {}; drawing without colour grading", path,
                 pixels ? "not N tiles of N x N pixels in a row" : "missing or unreadable");
    stbi_image_free(pixels);
    return 0;
  }
  // Tile b of the strip holds blue b; in it red runs across and green down (top row green 0).
  const int n = l.size;
  std::vector<unsigned char> texels(static_cast<std::size_t>(n) * n * n * 4);
  for (int b = 0; b < n; ++b) {
    for (int g = 0; g < n; ++g) {
      for (int r = 0; r < n; ++r) {
        // Makes red, green and blue the x, y and z of the 3D texture. With n = 2 and a strip 4
        // wide, r 1, g 0, b 1 is read from pixel 0 * 4 + 1 * 2 + 1 = 3 and written to texel (1 * 2
        // + 0) * 2 + 1 = 5.
        const unsigned char* from = pixels + (static_cast<std::size_t>(g) * width + b * n + r) * 4;
        std::copy(from, from + 4, texels.begin() + ((static_cast<std::ptrdiff_t>(b) * n + g) * n + r) * 4);
      }
    }
  }
  stbi_image_free(pixels);
  glGenTextures(1, &l.texture);
  glBindTexture(GL_TEXTURE_3D, l.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, n, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
  return l.texture;
}

// This is also where a lookup gets loaded; the entry it leaves in lookups_ is the one draw reads.
void PostChain::settle(PostEffects& effects) {
  if (effects.grading && lookup(effects.grading->lookup) == 0) effects.grading = nullptr;
}

// The caller sets uniforms and textures beforehand. With blending off the triangle overwrites the
// whole target, so no clear is needed.
void PostChain::pass(const GlProgram& program, unsigned target, glm::ivec2 size) const {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
  glUseProgram(program.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Depth test, culling, blending and depth writes are off on return, so the caller must set what it
// needs next. With no effect set, nothing is drawn and `window` stays untouched.
int PostChain::draw(const PostEffects& effects, unsigned sceneColor, unsigned sceneDepth, glm::ivec2 size,
                    unsigned window) {
  resize(size);
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  const glm::vec2 sizeF(size);

  // Each full-size pass reads `current` and writes the next free image, or the window when it
  // is the last.
  unsigned current = sceneColor;
  std::size_t next = 0;
  int remaining = (effects.shafts ? 1 : 0) + (effects.bloom ? 1 : 0) + (effects.grading ? 1 : 0);
  int passes = 0;
  // Call once per full-size pass, since each call counts down to the one that gets `window`. With
  // all three effects, shafts write full_[0], the bloom combine reads it and writes full_[1], and
  // grading reads that and writes the window.
  const auto output = [&]() -> unsigned {
    ++passes;
    if (--remaining == 0) return window;
    return full_[next].framebuffer;
  };
  const auto advance = [&] {
    current = full_[next].texture;
    next = 1 - next;
  };

  if (const SunShafts* s = effects.shafts) {
    glUseProgram(shafts_.id());
    glUniform1i(shafts_.uniform("uScene"), 0);
    glUniform1i(shafts_.uniform("uDepth"), 1);
    glUniform2f(shafts_.uniform("uSun"), effects.sunOnScreen.x, effects.sunOnScreen.y);
    const glm::vec3 colour = glm::vec3(s->color) * s->intensity * effects.shaftFade;
    glUniform3f(shafts_.uniform("uColor"), colour.r, colour.g, colour.b);
    // At most the whole way, so the samples don't run past the sun; the radius below stays above 0
    // because the shader divides by it.
    glUniform1f(shafts_.uniform("uLength"), std::clamp(s->blurLength, 0.0f, 1.0f));
    glUniform1f(shafts_.uniform("uRadius"), std::max(s->radius, 1e-3f));
    glUniform1f(shafts_.uniform("uAspect"), sizeF.x / sizeF.y);
    bindTexture(1, GL_TEXTURE_2D, sceneDepth);
    bindTexture(0, GL_TEXTURE_2D, current);
    pass(shafts_, output(), size);
    advance();
  }

  if (const Bloom* b = effects.bloom) {
    const int count = std::clamp(b->iterations, 1, std::max(levelCount_, 1));
    glUseProgram(blur_.id());
    glUniform1i(blur_.uniform("uSource"), 0);
    const int texelAt = blur_.uniform("uTexel");
    const int spread = blur_.uniform("uSpread");
    const int threshold = blur_.uniform("uThreshold");
    glm::vec2 texel = 1.0f / sizeF;
    glUniform2f(texelAt, texel.x, texel.y);
    // For even sides, half a texel puts the four taps on the four source texels under each
    // half-size pixel. The spread of 1 used on the way down lands between texels, so linear
    // filtering makes each tap cover four.
    glUniform1f(spread, 0.5f);
    glUniform1f(threshold, b->threshold);
    bindTexture(0, GL_TEXTURE_2D, current);
    pass(blur_, levels_[0].framebuffer, levels_[0].size);
    // Only the first pass cuts the dark parts; a threshold left on would trim the light again at
    // each level.
    glUniform1f(threshold, 0.0f);
    glUniform1f(spread, 1.0f);
    for (int i = 1; i < count; ++i) {
      const Image& from = levels_[static_cast<std::size_t>(i - 1)];
      texel = 1.0f / glm::vec2(from.size);
      glUniform2f(texelAt, texel.x, texel.y);
      bindTexture(0, GL_TEXTURE_2D, from.texture);
      pass(blur_, levels_[static_cast<std::size_t>(i)].framebuffer, levels_[static_cast<std::size_t>(i)].size);
    }
    // Going up, each smaller image is added to the next larger one, which still holds its own blur
    // from the way down. Level 0 ends with the sum, and blending goes off again so that the
    // combine pass overwrites its target.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glUniform1f(spread, 0.5f);
    for (int i = count - 1; i > 0; --i) {
      const Image& from = levels_[static_cast<std::size_t>(i)];
      texel = 1.0f / glm::vec2(from.size);
      glUniform2f(texelAt, texel.x, texel.y);
      bindTexture(0, GL_TEXTURE_2D, from.texture);
      pass(blur_, levels_[static_cast<std::size_t>(i - 1)].framebuffer, levels_[static_cast<std::size_t>(i - 1)].size);
    }
    glDisable(GL_BLEND);
    // One bright pass plus count - 1 each way: a count of 4 gives 2 * 3 + 1 = 7, and output()
    // counts the combine pass.
    passes += 2 * (count - 1) + 1;
    glUseProgram(combine_.id());
    glUniform1i(combine_.uniform("uScene"), 0);
    glUniform1i(combine_.uniform("uBloom"), 1);
    glUniform1f(combine_.uniform("uIntensity"), b->intensity);
    bindTexture(1, GL_TEXTURE_2D, levels_[0].texture);
    bindTexture(0, GL_TEXTURE_2D, current);
    pass(combine_, output(), size);
    advance();
  }

  if (const ColorGrading* g = effects.grading) {
    const Lookup& l = lookups_.find(g->lookup)->second;
    glUseProgram(grading_.id());
    glUniform1i(grading_.uniform("uScene"), 0);
    glUniform1i(grading_.uniform("uLookup"), 1);
    glUniform1f(grading_.uniform("uSize"), static_cast<float>(l.size));
    glUniform1f(grading_.uniform("uIntensity"), std::clamp(g->intensity, 0.0f, 1.0f));
    bindTexture(1, GL_TEXTURE_3D, l.texture);
    bindTexture(0, GL_TEXTURE_2D, current);
    pass(grading_, output(), size);
  }

  // Unit 1 may hold a 2D or a 3D texture, so both are unbound. The scene's textures must not stay
  // bound as inputs when they are next drawn into.
  bindTexture(1, GL_TEXTURE_3D, 0);
  bindTexture(1, GL_TEXTURE_2D, 0);
  bindTexture(0, GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  return passes;
}

}  // namespace zq
