/*
 * Chooses what the 3D view is drawn into and brings it to the window. Begin binds either the
 * window or an offscreen framebuffer, which it keeps from frame to frame while size and context
 * hold; End must follow, as it copies a scaled picture over and restores the window's viewport.
 */
#include "engine/render/SceneTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GpuContext.h"

namespace engine {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
  // GL names mean something only in the context that made them; in another, the same numbers could
  // belong to other objects. The names are forgotten either way.
  if (framebuffer_ && context_ == GpuContext::current()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
  }
  framebuffer_ = color_ = depth_ = 0;
}

void SceneTarget::Begin(int windowWidth, int windowHeight, float scale) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  scale = std::clamp(scale, 0.25f, 1.0f);
  scaled_ = scale < 1.0f;
  if (!scaled_) {
    Release();
    width_ = windowWidth;
    height_ = windowHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    return;
  }
  // Rounded to the nearest pixel and at least 1: a window 1 pixel wide at 0.25 would otherwise
  // round to 0.
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
  if (!framebuffer_ || context_ != GpuContext::current() || width != width_ || height != height_) {
    // Release comes before context_ is overwritten, because it compares the old value to decide
    // whether it may delete.
    Release();
    context_ = GpuContext::current();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void SceneTarget::End() {
  if (scaled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: GL refuses linear filtering for a blit that includes depth.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace engine
