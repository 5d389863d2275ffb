#pragma once
// An offscreen picture to draw into: a framebuffer with a colour texture and a depth buffer. Cameras that feed a
// raw image draw into one, and pictures for files are drawn into one and read back.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Makes (or remakes) the target at a pixel size; needs an open display.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return size_; }
    /// Draws into this target from now on (viewport included).
    void Bind();
    /// Back to the window's framebuffer.
    static void BindWindow();
    /// The colour texture, for images that show it.
    unsigned Texture() const { return texture_; }
    /// The pixels, RGBA, top row first.
    std::vector<std::uint8_t> Read();
    bool SavePng(const std::string& path, std::string& error);

private:
    void Release();
    unsigned framebuffer_ = 0, texture_ = 0, depth_ = 0;
    unsigned generation_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace platform
