/*
 * Owns a framebuffer with a colour texture and a depth-stencil buffer, and rebuilds them when the
 * size or the context changes. Resize makes all three, Bind calls it when they are out of date,
 * and Read and SavePng go through Bind. The stored generation tells whether the GL names still
 * belong to the present context.
 */
#include "platform/render/RenderTarget.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/render/Display.h"
#include "platform/render/Gpu.h"

namespace platform {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    // Names are deleted only in the context that made them; otherwise they are just forgotten
    // below.
    if (generation_ == gpu::Generation() && Display::IsOpen()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_) glDeleteTextures(1, &texture_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = texture_ = depth_ = 0;
    size_ = {0, 0};
}

void RenderTarget::Resize(glm::ivec2 size) {
    if (!Display::IsOpen()) throw std::logic_error("a render target needs an open display");
    if (size == size_ && generation_ == gpu::Generation() && framebuffer_) return;
    // Must come before `generation_` is updated: Release compares it to tell whether the old names
    // may be deleted.
    Release();
    generation_ = gpu::Generation();
    size_ = glm::max(size, glm::ivec2(1));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none, so it could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbinds before the check below can throw, so a failure does not leave this target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("render target incomplete");
}

void RenderTarget::Bind() {
    // The size is passed by value, so it survives Release setting `size_` to zero during the
    // rebuild.
    if (generation_ != gpu::Generation() || !framebuffer_) Resize(size_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 size = Display::PixelSize();
    glViewport(0, 0, size.x, size.y);
}

std::vector<std::uint8_t> RenderTarget::Read() {
    // The target stays bound after the read; BindWindow turns drawing back to the window.
    Bind();
    return Display::ReadPixels(size_);
}

bool RenderTarget::SavePng(const std::string& path, std::string& error) {
    const std::vector<std::uint8_t> pixels = Read();
    return Display::SavePng(path, pixels, size_, error);
}

}  // namespace platform
