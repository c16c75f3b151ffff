/*
 * Owns the OpenGL framebuffers a frame is drawn into and copies the finished picture to where it
 * is wanted. begin() compares the requested size, sample count and offscreen flag with the stored
 * ones and, on a difference, runs release() and then build(). finish() resolves the multisampled
 * buffer into the single-sampled one and, for a frame that is not offscreen, copies that on to the
 * window. A handle of 0 means "not made", and the other methods rely on it. An OpenGL context must
 * be current, also when a built target is destroyed.
 */
#include "platform/sdl/render/SceneTarget.h"

#include <epoxy/gl.h>

#include <initializer_list>

namespace zq {
namespace {

// Leaves the new texture bound. Only level 0 is allocated, so the minifying filter has to be set:
// OpenGL's default expects mipmaps and would make the texture incomplete.
unsigned makeTexture(GLint format, GLenum layout, GLenum type, glm::ivec2 size, GLint filter) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, layout, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
  if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
  if (resolved_) glDeleteFramebuffers(1, &resolved_);
  for (unsigned b : {colorSamples_, depthSamples_}) {
    if (b) glDeleteRenderbuffers(1, &b);
  }
  for (unsigned t : {resolvedColor_, resolvedDepth_}) {
    if (t) glDeleteTextures(1, &t);
  }
  // Zeroed so that a later build() that makes fewer buffers leaves no stale handles for begin() to
  // bind.
  multisampled_ = colorSamples_ = depthSamples_ = resolved_ = resolvedColor_ = resolvedDepth_ = 0;
}

void SceneTarget::build() {
  if (samples_ > 0) {
    glGenFramebuffers(1, &multisampled_);
    glGenRenderbuffers(1, &colorSamples_);
    glGenRenderbuffers(1, &depthSamples_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorSamples_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size_.x, size_.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthSamples_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorSamples_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthSamples_);
  }
  // Drawing straight into the window: the handles stay 0, and 0 is also OpenGL's name for the
  // window's framebuffer, so begin() needs no special case.
  if (samples_ == 0 && !offscreen_) return;
  // Resolving straight into the window needs matching formats, which a window need not have;
  // a plain framebuffer in between takes any, and its textures feed the post-effects.
  glGenFramebuffers(1, &resolved_);
  resolvedColor_ = makeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, size_, GL_LINEAR);
  // Same depth format as the multisampled buffer, which the depth blit in finish() requires.
  resolvedDepth_ = makeTexture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, size_, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolvedColor_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, resolvedDepth_, 0);
}

void SceneTarget::begin(glm::ivec2 size, int samples, bool offscreen) {
  if (samples != samples_ || size != size_ || offscreen != offscreen_) {
    release();
    size_ = size;
    samples_ = samples;
    offscreen_ = offscreen;
    build();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_ : resolved_);
  glViewport(0, 0, size.x, size.y);
}

void SceneTarget::finish() const {
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // A multisample resolve cannot scale, hence the equal rectangles.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The sun shafts tell sky from scenery by depth.
    if (offscreen_) glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  // Without samples there is nothing to copy: the scene went into the window or into resolved_
  // directly.
  if (!offscreen_ && samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace zq
