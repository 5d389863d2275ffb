#pragma once
// The texture atlas: pages of 2048×2048 RGBA into which glyphs and sprites are packed on shelves, so that most of a
// screen draws from one texture. Page 0 starts with a white block that untextured shapes sample. Places are valid for
// the current context only (see gpu::Generation). Not for game code.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

struct AtlasRegion {
    unsigned texture = 0;  // GL texture name
    glm::vec4 uv{0};       // u0, v0, u1, v1; v0 is the region's top row
    glm::ivec2 size{0};    // pixels
};

namespace Atlas {

inline constexpr int kPageSize = 2048;

/// Packs an RGBA image (top row first, not premultiplied) and uploads it.
AtlasRegion Add(int width, int height, const std::uint8_t* rgba);
/// The centre of the white block: a texture place for plain colour.
AtlasRegion White();
int PageCount();
/// Empties the atlas (what was packed is packed again when next drawn); the game does this when it has grown past a
/// few pages, say after the window went through many sizes.
void Reset();
/// Changes whenever places in the atlas stop being valid: a new context or a reset.
unsigned Generation();

}  // namespace Atlas
}  // namespace platform
