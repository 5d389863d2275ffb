#pragma once
// Lettering on the canvas. It wraps at spaces (and inside words too long for a line), aligns in nine ways, and can
// shrink to fit its rectangle. Rich text tags: <color=red> and <color=#rrggbb[aa]>, nested, closed by </color> or
// not at all; <i> and <b>; <sprite name="GemIcon"> (quoted or not) puts a named sprite in the line. An unknown tag
// is shown as written, an unknown sprite or invalid UTF-8 as a replacement mark. The layout is worked out again only
// when the text, its settings, its size or the canvas scale changed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    /// Shrinks (down to `minSize`) until the text fits its rectangle.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on, float minSize = 16);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return rich_; }
    void SetRichText(bool on);
    /// An outline around the letters, in canvas units (0: none).
    void SetOutline(float width, glm::vec4 color);

    /// Whether the drawn text stays inside its rectangle with no word broken across lines.
    bool Fits();
    /// Whether a word too long for a line is broken across lines.
    bool BreaksWord() { return Current().brokeWord; }
    /// The size it is drawn at after fitting, canvas units.
    float RenderedSize();
    /// The width of the longest line without wrapping, and the height at the current width, canvas units.
    float PreferredWidth();
    float PreferredHeight();

    void Paint(const Painter& painter) override;
    /// Where the letters are: the laid-out lines in their alignment, from the descenders to the tops of capitals
    /// and icons; empty for a text with nothing to draw.
    UiRect DrawnRect() override;

    /// Visible characters after parsing tags (sprites count as one), for tests.
    int CharacterCount();
    /// Bumped by every change that can move a letter.
    unsigned Version() const { return version_; }

private:
    struct Item {
        char32_t cp = 0;
        const Sprite* sprite = nullptr;
        glm::vec4 color{0};
        bool colored = false;
        FontStyle style = FontStyle::Regular;
    };
    struct Placed {
        int item;
        float x;  // pixels from the line's start
        int line;
    };
    struct Layout {
        int pixels = 0;
        float lineHeight = 0, ascent = 0;
        std::vector<Placed> placed;
        std::vector<float> lineWidths;
        bool brokeWord = false;
        float widest = 0;
    };

    void Changed() { ++version_; }
    void Parse();
    void LayOut(Layout& out, int pixels, float maxWidthPx) const;
    float Advance(const Item& item, int pixels) const;
    /// Pixels per unit of the text's own rectangle.
    float PixelScale();
    /// Brings the cached layout up to date for the canvas scale; returns it.
    const Layout& Current();
    /// The top of the laid-out block, in pixels, for a rectangle in pixels.
    float BlockTop(const Layout& l, glm::vec4 px) const;

    std::string value_;
    float fontSize_ = 40;
    FontStyle style_ = FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minSize_ = 16;
    float lineSpacing_ = 1;
    bool rich_ = true;
    float outline_ = 0;
    glm::vec4 outlineColor_{0, 0, 0, 1};

    unsigned version_ = 1;
    unsigned parsedVersion_ = 0;
    std::vector<Item> items_;
    // The cached layout and what it was made for.
    Layout layout_;
    unsigned layoutVersion_ = 0;
    glm::vec2 layoutSize_{-1};
    float layoutScale_ = 0;
    Layout measure_;
};

}  // namespace platform
