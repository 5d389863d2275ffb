/*
 * Packs images onto texture pages in rows. Add first has Ready match the state to the current GL
 * context, then Place puts the image right of the last one, on a new shelf when the row is full,
 * or on a new page when the shelf has no room below. Only the last page is filled, and space comes
 * back only when Reset drops the pages.
 */
#include "platform/render/Atlas.h"

#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/Gpu.h"

namespace platform::Atlas {
namespace {

// Empty texels on each side of an image. Pages start out cleared, so linear filtering at an
// image's edge blends with transparency and not with a neighbour.
constexpr int kPad = 2;

struct Page {
    GLuint texture = 0;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

// Kept outside State, so a new context does not set the count back.
unsigned resets = 0;

struct State {
    unsigned generation = 0;
    std::vector<Page> pages;
    AtlasRegion white;
};

State& state() {
    static State s;
    return s;
}

GLuint NewTexture() {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    std::vector<std::uint8_t> clear(std::size_t(kPageSize) * kPageSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

AtlasRegion Place(int w, int h, const std::uint8_t* rgba);

// The generation is stored before the white block is placed, and Place reads state() directly;
// going through Ready there would recurse.
State& Ready() {
    State& s = state();
    if (s.generation != gpu::Generation()) {
        s = State{};
        s.generation = gpu::Generation();
        gpu::OnRelease([] {
            for (Page& p : state().pages) glDeleteTextures(1, &p.texture);
            state() = State{};
        });
        std::vector<std::uint8_t> white(8 * 8 * 4, 255);
        AtlasRegion r = Place(8, 8, white.data());
        // Both corners collapse onto the block's centre: texels 2 to 10 become 6/2048 twice, so a
        // quad of any size samples pure white.
        const float du = (r.uv.z - r.uv.x) / 2, dv = (r.uv.w - r.uv.y) / 2;
        r.uv = {r.uv.x + du, r.uv.y + dv, r.uv.x + du, r.uv.y + dv};
        s.white = r;
    }
    return s;
}

// An empty image gets a region with texture 0. The largest side that fits is 2044, which with
// padding fills the page.
AtlasRegion Place(int w, int h, const std::uint8_t* rgba) {
    State& s = state();
    if (w <= 0 || h <= 0) return {};
    if (w + 2 * kPad > kPageSize || h + 2 * kPad > kPageSize)
        throw std::invalid_argument("image too large for the atlas");
    const int pw = w + 2 * kPad, ph = h + 2 * kPad;
    Page* page = s.pages.empty() ? nullptr : &s.pages.back();
    if (page && page->cursorX + pw > kPageSize) {  // next shelf
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    if (!page || page->shelfY + ph > kPageSize) {
        s.pages.push_back(Page{NewTexture()});
        page = &s.pages.back();
    }
    // After the white block (12 texels wide with padding) a 20×30 image lands at x 14, y 2 and
    // raises the shelf to 34, where the next shelf will start.
    const int x = page->cursorX + kPad, y = page->shelfY + kPad;
    page->cursorX += pw;
    page->shelfHeight = std::max(page->shelfHeight, ph);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    AtlasRegion r;
    r.texture = page->texture;
    r.uv = {float(x) / kPageSize, float(y) / kPageSize, float(x + w) / kPageSize, float(y + h) / kPageSize};
    r.size = {w, h};
    return r;
}

}  // namespace

AtlasRegion Add(int width, int height, const std::uint8_t* rgba) {
    Ready();
    return Place(width, height, rgba);
}

AtlasRegion White() {
    return Ready().white;
}

int PageCount() {
    return static_cast<int>(Ready().pages.size());
}

void Reset() {
    State& s = Ready();
    for (Page& p : s.pages) glDeleteTextures(1, &p.texture);
    s.pages.clear();
    ++resets;
    std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    AtlasRegion r = Place(8, 8, white.data());
    const float du = (r.uv.z - r.uv.x) / 2, dv = (r.uv.w - r.uv.y) / 2;
    r.uv = {r.uv.x + du, r.uv.y + dv, r.uv.x + du, r.uv.y + dv};
    s.white = r;
}

unsigned Generation() {
    // Context generation 2 after 3 resets gives 131075, so either change yields a new value.
    return gpu::Generation() * 65536u + resets;
}

}  // namespace platform::Atlas
