#pragma once
// Lettering and icons. Text is set in Lato, found at run time in the standard font folders; code points that Lato
// lacks come from the colour emoji font, and those that neither has show as a replacement mark. Glyphs are
// rasterised at the exact pixel size they are drawn at, once, into the atlas.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Atlas.h"

namespace platform {

enum class FontStyle : std::uint8_t { Regular, Bold, Italic, BoldItalic, Black };

struct Glyph {
    AtlasRegion region;   // empty for blanks
    glm::vec2 offset{0};  // of the image's top left from the pen, y up, pixels
    glm::vec2 size{0};    // drawn size, pixels
    float advance = 0;    // pixels
    bool color = false;   // an emoji: drawn untinted
};

namespace Fonts {

/// The first file of that name in the standard font folders (the user's, then XDG_DATA_DIRS, then the system's),
/// or empty.
std::string Find(std::string_view fileName);

/// Whether the lettering font could be loaded.
bool Available();

/// The glyph of a code point at a pixel size; `outline` > 0 gives the glyph's outline of that many pixels instead.
const Glyph& Get(FontStyle style, int pixels, char32_t codePoint, int outline = 0);
/// How far the pen moves past a code point, in pixels, without drawing it (for measuring).
float Advance(FontStyle style, int pixels, char32_t codePoint);
/// Line spacing and ascent at a pixel size.
float LineHeight(FontStyle style, int pixels);
float Ascent(FontStyle style, int pixels);

/// An emoji (one or more code points, as UTF-8) as an atlas image at its native size; empty when the font lacks it.
const AtlasRegion& Emoji(std::string_view utf8);

}  // namespace Fonts
}  // namespace platform
