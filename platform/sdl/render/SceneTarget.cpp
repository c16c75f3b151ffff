#include "platform/sdl/render/SceneTarget.h"

#include <epoxy/gl.h>

namespace zq {

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
  if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
  if (resolved_) glDeleteFramebuffers(1, &resolved_);
  const unsigned buffers[] = {colorSamples_, depthSamples_, resolvedColor_};
  for (unsigned b : buffers) {
    if (b) glDeleteRenderbuffers(1, &b);
  }
  multisampled_ = colorSamples_ = depthSamples_ = resolved_ = resolvedColor_ = 0;
}

void SceneTarget::begin(glm::ivec2 size, int samples) {
  if (samples != samples_ || size != size_) {
    release();
    size_ = size;
    samples_ = samples;
    if (samples > 0) {
      glGenFramebuffers(1, &multisampled_);
      glGenRenderbuffers(1, &colorSamples_);
      glGenRenderbuffers(1, &depthSamples_);
      glBindRenderbuffer(GL_RENDERBUFFER, colorSamples_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
      glBindRenderbuffer(GL_RENDERBUFFER, depthSamples_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
      glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorSamples_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthSamples_);
      // Resolving straight into the window needs matching formats, which a window need not
      // have; a plain framebuffer in between takes any.
      glGenFramebuffers(1, &resolved_);
      glGenRenderbuffers(1, &resolvedColor_);
      glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
      glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_ : 0);
  glViewport(0, 0, size.x, size.y);
}

void SceneTarget::finish() const {
  if (samples_ == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace zq
