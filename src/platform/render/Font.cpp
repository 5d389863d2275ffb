/*
 * Finds the font files, renders characters and icons with SDL_ttf and stores their pictures in the
 * shared atlas. Fonts load on first need, and results are cached by style, size, outline and code
 * point. Pictures are dropped when the atlas changes generation, while plain measurements are
 * kept. One font object per style serves all sizes, so FontAt must be asked for the font before it
 * is used at a given size.
 */
#include "platform/render/Font.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/render/Gpu.h"

namespace platform::Fonts {
namespace {

namespace fs = std::filesystem;

// Load and FontAt use the style's value as an array index, so the values must run from 0 to
// kStyles - 1, with 0 the regular face that others fall back to.
const char* FileOf(FontStyle style) {
    switch (style) {
        case FontStyle::Regular: return "Lato-Regular.ttf";
        case FontStyle::Bold: return "Lato-Bold.ttf";
        case FontStyle::Italic: return "Lato-Italic.ttf";
        case FontStyle::BoldItalic: return "Lato-BoldItalic.ttf";
        case FontStyle::Black: return "Lato-Black.ttf";
    }
    return "Lato-Regular.ttf";
}

constexpr int kStyles = 5;
// The emoji font is opened at this size and stays at it; Get scales the picture's quad instead.
constexpr int kEmojiNative = 136;

struct State {
    bool tried = false;
    // The atlas generation that glyphs and emojis belong to; see CheckGeneration.
    unsigned generation = 0;
    TTF_Font* fonts[kStyles] = {};
    // The size and outline last set on each font, so FontAt can skip setting them again.
    int fontPixels[kStyles] = {};
    int fontOutline[kStyles] = {};
    TTF_Font* emoji = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::string, AtlasRegion> emojis;
    std::unordered_map<std::uint64_t, glm::vec2> metrics;
    std::unordered_map<std::uint64_t, float> advances;
};

State& state() {
    static State s;
    return s;
}

void Load(State& s) {
    if (s.tried) return;
    // Set before any work, so a failure is logged once and not retried; fonts installed later are
    // not noticed while the program runs.
    s.tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: ") + TTF_GetError());
        return;
    }
    for (int i = 0; i < kStyles; ++i) {
        const std::string path = Find(FileOf(FontStyle(i)));
        if (!path.empty()) s.fonts[i] = TTF_OpenFont(path.c_str(), 32);
        if (s.fonts[i]) s.fontPixels[i] = 32;
    }
    for (int i = 1; i < kStyles; ++i) {
        if (!s.fonts[i])
            Log::Warning(std::string("fonts: ") + FileOf(FontStyle(i)) + " not found; using the regular face");
    }
    if (!s.fonts[0]) Log::Error("fonts: Lato-Regular.ttf not found in the font folders; install fonts-lato");
    const std::string emoji = Find("NotoColorEmoji.ttf");
    if (!emoji.empty()) s.emoji = TTF_OpenFont(emoji.c_str(), kEmojiNative);
    if (!s.emoji)
        Log::Warning("fonts: NotoColorEmoji.ttf not found; icons show as marks (install fonts-noto-color-emoji)");
}

// Returns the style's font set to this size and outline, or the regular one if the style has no
// file, or null if neither loaded. The font is shared: the next call may change its size, so
// finish using the result first.
TTF_Font* FontAt(State& s, FontStyle style, int pixels, int outline) {
    Load(s);
    int i = static_cast<int>(style);
    if (!s.fonts[i]) i = 0;
    TTF_Font* f = s.fonts[i];
    if (!f) return nullptr;
    // Changing the size makes SDL_ttf drop its rendered glyphs, so it is done only when the size
    // differs.
    if (s.fontPixels[i] != pixels) {
        TTF_SetFontSize(f, pixels);
        s.fontPixels[i] = pixels;
    }
    if (s.fontOutline[i] != outline) {
        TTF_SetFontOutline(f, outline);
        s.fontOutline[i] = outline;
    }
    return f;
}

// Glyph and emoji regions point into the atlas, so they are useless once its generation changes.
// Metrics and advances are only numbers and survive. Lookups in those two caches must call this
// first.
void CheckGeneration(State& s) {
    if (s.generation == Atlas::Generation()) return;
    s.generation = Atlas::Generation();
    s.glyphs.clear();
    s.emojis.clear();
}

/// RGBA copy of a surface, top row first.
std::vector<std::uint8_t> Pixels(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<std::uint8_t> out;
    if (!rgba) return out;
    out.resize(std::size_t(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.data() + std::size_t(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

/// Area-averaged downscale of an RGBA image, weighting colour by alpha.
std::vector<std::uint8_t> Downscale(const std::vector<std::uint8_t>& src, int w, int h, int nw, int nh) {
    std::vector<std::uint8_t> out(std::size_t(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
        // Each output pixel covers at least one source pixel, so n is never zero. Going from 136
        // to 96 columns, output column 1 reads source column 1, and column 2 averages columns 2
        // and 3.
        const int y0 = y * h / nh, y1 = std::max(y0 + 1, (y + 1) * h / nh);
        for (int x = 0; x < nw; ++x) {
            const int x0 = x * w / nw, x1 = std::max(x0 + 1, (x + 1) * w / nw);
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = &src[(std::size_t(sy) * w + sx) * 4];
                    // Without the weighting, transparent pixels would bleed their hidden colour
                    // into the edges. An opaque white pixel averaged with a transparent black one
                    // stays white, with alpha 128.
                    const double pa = p[3];
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    ++n;
                }
            }
            std::uint8_t* o = &out[(std::size_t(y) * nw + x) * 4];
            // A fully transparent block keeps the zero colour the vector starts with, avoiding a
            // division by zero.
            if (a > 0) {
                o[0] = std::uint8_t(r / a + 0.5);
                o[1] = std::uint8_t(g / a + 0.5);
                o[2] = std::uint8_t(b / a + 0.5);
            }
            o[3] = std::uint8_t(a / n + 0.5);
        }
    }
    return out;
}

/// UTF-8 of one code point.
std::string Utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        // U+1F600, for example, becomes the bytes F0 9F 98 80.
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// What Get returns by reference when no font loaded; it is not cached.
const Glyph kBlank{};

}  // namespace

// Walks the user's font folders before the system ones and returns the first file with exactly
// this name, or an empty path. Nothing is remembered between calls, so each one reads the
// directories again.
std::string Find(std::string_view fileName) {
    std::vector<fs::path> roots;
    if (const char* home = std::getenv("XDG_DATA_HOME")) roots.emplace_back(fs::path(home) / "fonts");
    if (const char* home = std::getenv("HOME")) {
        roots.emplace_back(fs::path(home) / ".local/share/fonts");
        roots.emplace_back(fs::path(home) / ".fonts");
    }
    std::string dirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    for (std::size_t start = 0; start <= dirs.size();) {
        // A missing colon gives the end of the string. "/a:/b" yields "/a", then "/b", then stops
        // with start past the end; empty entries are skipped.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start) roots.emplace_back(fs::path(dirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    roots.emplace_back("/usr/share/fonts");
    for (const fs::path& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             it != end; it.increment(ec)) {
            // An error ends the walk of this root only, and the search goes on with the next.
            if (ec) break;
            if (it->path().filename() == fileName) return it->path().string();
        }
    }
    return {};
}

bool Available() {
    State& s = state();
    Load(s);
    return s.fonts[0] != nullptr;
}

const AtlasRegion& Emoji(std::string_view utf8) {
    State& s = state();
    CheckGeneration(s);
    Load(s);
    auto it = s.emojis.find(std::string(utf8));
    if (it != s.emojis.end()) return it->second;
    AtlasRegion region;
    if (s.emoji) {
        const std::string text(utf8);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(s.emoji, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            std::vector<std::uint8_t> px = Pixels(surface);
            const int w = surface->w, h = surface->h;
            SDL_FreeSurface(surface);
            // Keep a modest size: icons are drawn at most a few hundred pixels wide and share the atlas.
            if (w > 0 && h > 0 && !px.empty()) {
                // Narrows to 96 pixels at most and keeps the proportions: 136x128 becomes 96x90.
                // The height is held to at least 1 for very flat pictures.
                const int nw = std::min(w, 96), nh = std::max(1, h * nw / w);
                if (nw != w) px = Downscale(px, w, h, nw, nh);
                region = Atlas::Add(nw, nh, px.data());
            }
        }
    }
    // Failures are cached too, as an empty region, so an icon that cannot be drawn is not rendered
    // again on each request. The reference holds until the cache is cleared.
    return s.emojis.emplace(std::string(utf8), region).first->second;
}

const Glyph& Get(FontStyle style, int pixels, char32_t codePoint, int outline) {
    State& s = state();
    CheckGeneration(s);
    // Clamped before the key is built, so each value fits its own bits: code point in the low 32,
    // pixels from bit 32, outline from 56, style from 60. Style value 1, outline 2, 32 pixels and
    // 'A' give 0x1200002000000041.
    pixels = std::clamp(pixels, 1, 1023);
    outline = std::clamp(outline, 0, 15);
    const std::uint64_t key = (std::uint64_t(style) << 60) | (std::uint64_t(outline) << 56) |
                              (std::uint64_t(pixels) << 32) | std::uint64_t(codePoint);
    auto it = s.glyphs.find(key);
    if (it != s.glyphs.end()) return it->second;
    Glyph g;
    TTF_Font* font = FontAt(s, style, pixels, outline);
    if (!font) return kBlank;
    const bool provided = TTF_GlyphIsProvided32(font, codePoint) != 0;
    // Spaces only advance and take no room in the atlas; the no-break space is measured as an
    // ordinary one.
    if (codePoint == ' ' || codePoint == 0xA0) {
        int minx, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(font, ' ', &minx, &maxx, &miny, &maxy, &advance);
        g.advance = float(advance);
    } else if (provided) {
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
        int minx, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance);
        g.advance = float(advance);
        if (surface) {
            std::vector<std::uint8_t> px = Pixels(surface);
            g.region = Atlas::Add(surface->w, surface->h, px.data());
            g.size = {float(surface->w), float(surface->h)};
            g.offset = {0, float(TTF_FontAscent(font))};  // the surface's top is the font's ascent line
            SDL_FreeSurface(surface);
            if (outline > 0) {
                // An outline widens the glyph on every side: centre it on the plain glyph.
                const Glyph plain = Get(style, pixels, codePoint, 0);
                // A plain glyph of 20x30 at offset (0, 25) whose outlined form is 24x34 gives (-2,
                // 27): two pixels further left and up. Taking the plain advance as well makes
                // outlined and plain text line up.
                g.offset = plain.offset - glm::vec2(g.size.x - plain.size.x, -(g.size.y - plain.size.y)) * 0.5f;
                g.advance = plain.advance;
            }
        }
    } else if (s.emoji && TTF_GlyphIsProvided32(s.emoji, codePoint)) {
        const AtlasRegion& e = Emoji(Utf8(codePoint));
        TTF_Font* again = FontAt(s, style, pixels, outline);
        // Icons are sized from the text font, not from their picture. With an ascent of 20 the
        // height is 21, and a 96x90 picture becomes 22.4 wide; at 25 pixels that adds a margin of
        // 1 on the left and 2 in the advance.
        const float h = float(TTF_FontAscent(again)) * 1.05f;
        const float w = e.size.y > 0 ? h * float(e.size.x) / float(e.size.y) : h;
        g.region = e;
        g.size = {w, h};
        g.offset = {pixels * 0.04f, h * 0.9f};
        g.advance = w + pixels * 0.08f;
        g.color = true;
        // Only the picture is dropped; size and advance stay, so the outline layer keeps the same
        // spacing as the text over it.
        if (outline > 0) g.region = {};  // icons have no outline
    } else if (codePoint != 0xFFFD) {
        g = Get(style, pixels, 0xFFFD, outline);
        if (g.advance == 0) g = Get(style, pixels, '?', outline);
    }
    return s.glyphs.emplace(key, g).first->second;
}

// Measures from the font alone where it can, so laying out text does not put pictures in the
// atlas. Only characters the font lacks go through Get. This cache outlives atlas generations.
float Advance(FontStyle style, int pixels, char32_t codePoint) {
    State& s = state();
    pixels = std::clamp(pixels, 1, 1023);
    const std::uint64_t key = (std::uint64_t(style) << 60) | (std::uint64_t(pixels) << 32) | std::uint64_t(codePoint);
    auto it = s.advances.find(key);
    if (it != s.advances.end()) return it->second;
    float advance = 0;
    TTF_Font* font = FontAt(s, style, pixels, 0);
    if (font && TTF_GlyphIsProvided32(font, codePoint)) {
        int minx, maxx, miny, maxy, adv;
        TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &adv);
        advance = float(adv);
    } else {
        advance = Get(style, pixels, codePoint).advance;  // icons and marks: their size comes from the picture
    }
    s.advances.emplace(key, advance);
    return advance;
}

float LineHeight(FontStyle style, int pixels) {
    State& s = state();
    const std::uint64_t key = (std::uint64_t(style) << 32) | std::uint64_t(pixels);
    auto it = s.metrics.find(key);
    if (it != s.metrics.end()) return it->second.x;
    TTF_Font* f = FontAt(s, style, pixels, 0);
    // Line skip and ascent are stored together. Without a font they are estimated from the size:
    // 20 pixels give 24 and 20.
    const glm::vec2 m = f ? glm::vec2(TTF_FontLineSkip(f), TTF_FontAscent(f)) : glm::vec2(pixels * 1.2f, pixels);
    s.metrics.emplace(key, m);
    return m.x;
}

float Ascent(FontStyle style, int pixels) {
    // Fills the entry that the next line reads. Without it, operator[] would insert zeros, and
    // LineHeight would later return that 0 as a cached value. Both must build the key the same
    // way.
    LineHeight(style, pixels);
    return state().metrics[(std::uint64_t(style) << 32) | std::uint64_t(pixels)].y;
}

}  // namespace platform::Fonts
