#pragma once
// The batching 2D renderer. Between Begin and End it gathers quads in pixel space (origin bottom left) and draws them
// with as few calls as it can: a new call starts only when the texture or the clip rectangle changes. Rounded
// corners, soft edges and shadows are done in the shader from each quad's shape; gradients are per-corner colours.
// Buffers are kept between frames, so a frame like the last one allocates nothing.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

struct Quad2D {
    glm::vec4 rect{0};           // x0, y0, x1, y1 in pixels
    glm::vec4 uv{0};             // u0, v0 (top), u1, v1 (bottom)
    unsigned texture = 0;        // GL texture name; 0 is the atlas's white block
    glm::u8vec4 colors[4] = {};  // bottom left, bottom right, top right, top left
    float radius = 0;            // corner radius in pixels
    float soft = 0;              // edge ramp in pixels; 0 draws the quad as is (glyphs, pictures)
    float radial = 1;            // below 1, only this share of a clockwise sweep from twelve o'clock is drawn
    // A turn of the whole quad: each corner p is drawn at R(turn) p + shift (radians, pixels); the shape, its
    // corners and its picture turn with it.
    float turn = 0;
    glm::vec2 shift{0};
};

namespace Batch2D {

/// Starts a frame drawing into the bound framebuffer of `target` pixels.
void Begin(glm::ivec2 target);
/// Clips what follows to a pixel rectangle (x0, y0, x1, y1); null clears the clip.
void SetClip(const glm::vec4* clip);
void Add(const Quad2D& quad);
/// Issues the draw calls.
void End();

struct Stats {
    int drawCalls = 0;
    int quads = 0;
};
/// What the last End drew.
Stats Last();

}  // namespace Batch2D
}  // namespace platform
