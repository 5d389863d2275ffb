/*
 * Turns a string into placed letters and sprites and draws them. Parse decodes UTF-8 and tags into
 * items_, LayOut breaks those into lines measured in pixels, and Current caches the result for the
 * present version, rectangle size and pixel scale. Painting and most measurements start from
 * Current, so a layout's item indexes match the parsed items. PreferredWidth and the best-fit
 * search lay out into measure_ instead, leaving layout_ alone.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one code point at `i`, advancing it; malformed input yields U+FFFD and skips one byte.
char32_t Decode(const std::string& s, std::size_t& i) {
    // char may be signed; the lead-byte tests and shifts need values from 0 to 255.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    int extra = 0;
    char32_t cp = 0, min = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A broken sequence is one mark for its lead byte and the continuation bytes that were valid so far.
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            // For E2 82 41 the third byte is no continuation, so two bytes are consumed and the A
            // is decoded next.
            i += k;
            return kReplacement;
        }
        // C3 A9 gives 3 shifted left by 6, plus 0x29, which is 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms, values above the Unicode range and surrogates. Only the lead byte is
    // skipped, so each continuation byte then yields a mark of its own: ED A0 80 becomes three.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// Tags add to the base style and cannot take from it: a bold tag in italic text gives BoldItalic.
// Black has no variants here and stays as it is.
FontStyle Styled(bool bold, bool italic, FontStyle base) {
    if (base == FontStyle::Black) return base;
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldItalic;
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Regular;
}

std::string_view Trim(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

std::string_view Unquote(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

void Text::SetValue(std::string value) {
    // Setting the same string again costs only the comparison, so callers may do it every frame.
    if (value == value_) return;
    value_ = std::move(value);
    Changed();
}
void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = std::max(1.0f, size);
    Changed();
}
void Text::SetStyle(FontStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}
void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Changed();
}
void Text::SetBestFit(bool on, float minSize) {
    bestFit_ = on;
    minSize_ = std::max(1.0f, minSize);
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}
void Text::SetRichText(bool on) {
    if (on == rich_) return;
    rich_ = on;
    Changed();
}
void Text::SetOutline(float width, glm::vec4 color) {
    // No call to Changed: the outline is read while painting and alters no advance or line break.
    outline_ = std::max(0.0f, width);
    outlineColor_ = color;
}

void Text::Parse() {
    if (parsedVersion_ == version_) return;
    parsedVersion_ = version_;
    items_.clear();
    std::vector<glm::vec4> colors;  // the colour stack
    int bold = 0, italic = 0;
    const std::string& s = value_;
    std::size_t i = 0;
    const auto push = [&](char32_t cp, const Sprite* sprite) {
        Item it;
        it.cp = cp;
        it.sprite = sprite;
        // Records whether a tag chose the colour, because untagged letters take the text's own
        // colour at paint time.
        it.colored = !colors.empty();
        if (it.colored) it.color = colors.back();
        it.style = Styled(bold > 0, italic > 0, style_);
        items_.push_back(it);
    };
    while (i < s.size()) {
        if (rich_ && s[i] == '<') {
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string_view tag(s.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    if (auto c = ParseColor(Unquote(tag.substr(6))))
                        colors.push_back(*c);
                    else
                        known = false;
                } else if (tag == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else if (tag == "b") {
                    // A counter rather than a flag, so closing an inner bold tag leaves the outer
                    // one in force; surplus closing tags stop at zero.
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag.starts_with("sprite")) {
                    std::string_view rest = Trim(tag.substr(6));
                    if (rest.starts_with("name="))
                        rest = rest.substr(5);
                    else if (rest.starts_with("="))
                        rest = rest.substr(1);
                    else
                        known = false;
                    if (known) {
                        // A sprite item carries code point 0, so it never passes for a space or a
                        // newline. A name that is not found shows the replacement mark.
                        const Sprite* sprite = Sprites::Find(Unquote(rest));
                        if (sprite)
                            push(0, sprite);
                        else
                            push(kReplacement, nullptr);
                    }
                } else {
                    known = false;
                }
                // An unknown tag or unreadable colour leaves the index on the bracket, which is
                // then decoded as an ordinary character, so the tag shows as typed.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t cp = Decode(s, i);
        // Dropping carriage returns makes CR LF a single line break.
        if (cp == '\r') continue;
        push(cp == '\t' ? U' ' : cp, nullptr);
    }
}

float Text::Advance(const Item& item, int pixels) const {
    // Must agree with Paint, which draws the sprite 1.15 ascents high and starts it 0.05 of the
    // size in; the 0.1 here is that gap on both sides.
    if (item.sprite) return Fonts::Ascent(item.style, pixels) * 1.15f * item.sprite->Aspect() + pixels * 0.1f;
    if (item.cp == '\n') return 0;
    return Fonts::Advance(item.style, pixels, item.cp);
}

// Greedy line breaking: items go on the current line until one would overflow, then everything
// after the last space moves to the next. Newlines end a line without being placed, and lineWidths
// gets one entry per line, indexed by Placed::line.
void Text::LayOut(Layout& out, int pixels, float maxWidth) const {
    out.pixels = pixels;
    out.lineHeight = Fonts::LineHeight(style_, pixels) * lineSpacing_;
    out.ascent = Fonts::Ascent(style_, pixels);
    out.placed.clear();
    out.lineWidths.clear();
    out.brokeWord = false;
    int line = 0;
    float x = 0;
    int lineStart = 0;   // index in placed
    int lastSpace = -1;  // index in placed of the last space on this line
    const auto endLine = [&](int upTo) {
        // The line's width leaves out trailing spaces.
        float w = 0;
        for (int k = lineStart; k < upTo; ++k) {
            const Placed& p = out.placed[k];
            if (items_[p.item].cp != ' ') w = std::max(w, p.x + Advance(items_[p.item], pixels));
        }
        out.lineWidths.push_back(w);
    };
    for (int i = 0; i < int(items_.size()); ++i) {
        const Item& it = items_[i];
        if (it.cp == '\n') {
            endLine(int(out.placed.size()));
            ++line;
            x = 0;
            lineStart = int(out.placed.size());
            lastSpace = -1;
            continue;
        }
        const float adv = Advance(it, pixels);
        // Spaces never wrap, so they may hang over the edge. A line must already hold something
        // before it breaks, so an item wider than the rectangle still gets placed.
        if (wrap_ && it.cp != ' ' && x + adv > maxWidth + 0.5f && int(out.placed.size()) > lineStart) {
            int breakAt = lastSpace >= 0 ? lastSpace + 1 : int(out.placed.size());
            if (lastSpace < 0) out.brokeWord = true;
            endLine(lastSpace >= 0 ? lastSpace : breakAt);
            ++line;
            // With 10-pixel characters and a width of 45, the second b of "aa bb" overflows at 40.
            // The first b, at 30, shifts to 0 on the new line, and the second lands at 10. If
            // nothing is carried over, the shift is x itself.
            const float shift = breakAt < int(out.placed.size()) ? out.placed[breakAt].x : x;
            for (int k = breakAt; k < int(out.placed.size()); ++k) {
                out.placed[k].x -= shift;
                out.placed[k].line = line;
            }
            x -= shift;
            lineStart = breakAt;
            lastSpace = -1;
        }
        if (it.cp == ' ') lastSpace = int(out.placed.size());
        out.placed.push_back(Placed{i, x, line});
        x += adv;
    }
    // Closes the last line even for empty text, so lineWidths is never empty and the size() - 1 in
    // the height sums cannot wrap around.
    endLine(int(out.placed.size()));
    out.widest = 0;
    for (float w : out.lineWidths) out.widest = std::max(out.widest, w);
}

const Text::Layout& Text::Current() {
    Parse();
    const float scale = PixelScale();
    const glm::vec2 size = Rect().Size();
    // Moving the text without resizing or rescaling it keeps the cached layout.
    if (layoutVersion_ == version_ && layoutSize_ == size && layoutScale_ == scale) return layout_;
    layoutVersion_ = version_;
    layoutSize_ = size;
    layoutScale_ = scale;
    ++CanvasSystem::Counters().textLayouts;
    const float maxW = size.x * scale, maxH = size.y * scale;
    const int top = std::max(1, int(std::lround(fontSize_ * scale)));
    if (!bestFit_) {
        LayOut(layout_, top, maxW);
        return layout_;
    }
    const auto fits = [&](const Layout& l) {
        // Line spacing applies between lines only: three lines of height 40 at spacing 1.25 take 2
        // * 50 + 40 = 140.
        const float h = l.lineHeight * float(l.lineWidths.size() - 1) + Fonts::LineHeight(style_, l.pixels);
        return h <= maxH + 0.5f && l.widest <= maxW + 0.5f && !l.brokeWord;
    };
    LayOut(layout_, top, maxW);
    if (fits(layout_)) return layout_;
    int lo = std::max(1, int(std::lround(minSize_ * scale))), hi = top - 1;
    // Starting from the minimum means it is used even when nothing fits.
    int best = lo;
    while (lo <= hi) {  // the largest size that fits
        // Assumes that if a size fits, smaller ones do too. With a range of 10 to 39 and 30 the
        // largest that fits, it tries 24, 32, 28, 30 and 31, and keeps 30.
        const int mid = (lo + hi) / 2;
        LayOut(measure_, mid, maxW);
        if (fits(measure_)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    LayOut(layout_, best, maxW);
    return layout_;
}

float Text::PixelScale() {
    // Letters are set at the size they are drawn at: the canvas's scale times the scales above the text.
    return std::max(CanvasSystem::Scale() * std::abs(Rect().WorldScale().y), 0.01f);
}

bool Text::Fits() {
    const Layout& l = Current();
    const float scale = PixelScale();
    const glm::vec2 size = Rect().Size() * scale;
    const float h = l.lineHeight * float(l.lineWidths.size() - 1) + Fonts::LineHeight(style_, l.pixels);
    // Allows a full pixel, a little more than the half pixel in the best-fit search.
    return !l.brokeWord && l.widest <= size.x + 1 && h <= size.y + 1;
}

float Text::RenderedSize() {
    return float(Current().pixels) / PixelScale();
}

float Text::PreferredWidth() {
    Parse();
    const float scale = PixelScale();
    const bool keep = wrap_;
    // Assigned directly rather than through SetWrap, so the cached layout stays current; it must
    // be restored right after measuring. Explicit newlines still split lines, and best fit is
    // ignored.
    wrap_ = false;
    LayOut(measure_, std::max(1, int(std::lround(fontSize_ * scale))), 1e9f);
    wrap_ = keep;
    return measure_.widest / scale;
}

// Depends on the current width when wrapping is on, so set the width first.
float Text::PreferredHeight() {
    const Layout& l = Current();
    const float scale = PixelScale();
    return (l.lineHeight * float(l.lineWidths.size() - 1) + Fonts::LineHeight(style_, l.pixels)) / scale;
}

int Text::CharacterCount() {
    Parse();
    return int(items_.size());
}

float Text::BlockTop(const Layout& l, glm::vec4 px) const {
    const float blockH = l.lineHeight * float(l.lineWidths.size() - 1) + Fonts::LineHeight(style_, l.pixels);
    // The alignment value holds row and column: 5 is row 1, column 2, so middle right. In a box
    // from 0 to 100, a block 40 high has its top at 100, 70 or 40 for rows 0, 1 and 2.
    const int row = static_cast<int>(alignment_) / 3;
    if (row == 1) return (px.y + px.w) / 2 + blockH / 2;
    if (row == 2) return px.y + blockH;
    return px.w;
}

UiRect Text::DrawnRect() {
    const Layout& l = Current();
    const UiRect r = Rect().WorldRect();
    // Scaled to nothing (hidden by its scale, or a pop-up about to grow) it draws nothing that can be seen.
    if (l.placed.empty() || std::abs(Rect().WorldScale().y) < 0.05f) return {r.x, r.y, r.x, r.y};
    // Worked out in pixels as Paint places the letters, with the rectangle's corner at 0.
    const float scale = std::max(CanvasSystem::Scale(), 0.01f);
    // WorldRect already includes the object scales, so only the canvas scale is applied here,
    // unlike in PixelScale.
    const glm::vec4 px = (r - glm::vec4(r.x, r.y, r.x, r.y)) * scale;
    const int col = static_cast<int>(alignment_) % 3;
    const float top = BlockTop(l, px);
    glm::vec4 ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Placed& p : l.placed) {
        const Item& it = items_[p.item];
        if (it.cp == ' ' || it.cp == '\n') continue;
        const float lineW = l.lineWidths[p.line];
        float startX = px.x;
        if (col == 1) startX = (px.x + px.z) / 2 - lineW / 2;
        if (col == 2) startX = px.z - lineW;
        const float baseline = top - l.ascent - l.lineHeight * float(p.line);
        const float x0 = startX + p.x, x1 = x0 + Advance(it, l.pixels);
        // Capitals and ascenders reach about 0.75 of the size above the line, descenders 0.2 below it.
        const float above = it.sprite ? 0.95f * l.ascent : 0.78f * float(l.pixels);
        ink = {std::min(ink.x, x0), std::min(ink.y, baseline - 0.21f * float(l.pixels)), std::max(ink.z, x1),
               std::max(ink.w, baseline + above)};
    }
    // Text made only of spaces never touches the inverted starting bounds and counts as empty.
    if (ink.z < ink.x) return {r.x, r.y, r.x, r.y};
    return glm::vec4(r.x, r.y, r.x, r.y) + ink / scale;
}

void Text::Paint(const Painter& painter) {
    const Layout& l = Current();
    if (l.placed.empty()) return;
    const glm::vec4 base = color_ * stateTint;
    const UiRect r = Rect().WorldRect();
    const glm::vec4 px = painter.ToPixels(r);
    // Shrunk to nothing (a card waiting to grow in), it shows nothing: its letters, set at no less than the
    // smallest size, would otherwise stand as a column of specks.
    if (px.z <= px.x || px.w <= px.y) return;
    const int col = static_cast<int>(alignment_) % 3;
    const float top = BlockTop(l, px);
    const float outlinePx = outline_ * PixelScale();
    const int outline = outline_ > 0 ? std::max(1, int(std::lround(outlinePx))) : 0;
    // All outlines are drawn before any fill, so one letter's outline cannot cover its neighbour.
    // Without an outline the first pass is skipped.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const Placed& p : l.placed) {
            const Item& it = items_[p.item];
            if (it.cp == ' ') continue;
            const float lineW = l.lineWidths[p.line];
            float startX = px.x;
            if (col == 1) startX = (px.x + px.z) / 2 - lineW / 2;
            if (col == 2) startX = px.z - lineW;
            // Whole-pixel baselines put the letters of a line on the same pixel row.
            const float baseline = std::round(top - l.ascent - l.lineHeight * float(p.line));
            const float penX = std::round(startX) + p.x;
            if (it.sprite) {
                if (pass == 0) continue;
                const AtlasRegion& region = it.sprite->Region();
                const float h = l.ascent * 1.15f, w = h * it.sprite->Aspect();
                const float y0 = baseline - l.ascent * 0.2f;
                // Sprites keep their own colours and take only the opacity, so a pressed tint does
                // not darken them.
                glm::vec4 c{1, 1, 1, base.w};
                painter.Pixels({penX + l.pixels * 0.05f, y0, penX + l.pixels * 0.05f + w, y0 + h}, region, c);
                continue;
            }
            const Glyph& g = Fonts::Get(it.style, l.pixels, it.cp, pass == 0 ? outline : 0);
            if (!g.region.texture) continue;
            // A tag's colour replaces the base colour but multiplies its opacity: 0.5 in a control
            // dimmed to 0.55 gives 0.275.
            glm::vec4 c = it.colored ? glm::vec4(glm::vec3(it.color), it.color.w * base.w) : base;
            if (pass == 0) c = glm::vec4(glm::vec3(outlineColor_), outlineColor_.w * base.w);
            if (g.color) c = {1, 1, 1, base.w};
            const float x0 = penX + g.offset.x, y1 = baseline + g.offset.y;
            painter.Pixels({x0, y1 - g.size.y, x0 + g.size.x, y1}, g.region, c);
        }
    }
}

}  // namespace platform
