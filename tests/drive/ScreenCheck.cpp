#include "drive/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "drive/GameHost.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace drive {

using platform::Object;
using platform::UiRect;
namespace Canvas = platform::CanvasSystem;

namespace {

UiRect Intersect(UiRect a, UiRect b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

/// Whether two rectangles share more than `slack` on both axes.
bool Overlap(UiRect a, UiRect b, float slack) {
    const UiRect i = Intersect(a, b);
    return i.z - i.x > slack && i.w - i.y > slack;
}

/// Whether `inner` reaches more than `slack` past `outer` on any side.
bool Pokes(UiRect inner, UiRect outer, float slack) {
    return inner.x < outer.x - slack || inner.y < outer.y - slack || inner.z > outer.z + slack ||
           inner.w > outer.w + slack;
}

std::string Number(float v) {
    return platform::ToText(std::round(v));
}

std::string Box(UiRect r) {
    return "(" + Number(r.x) + ", " + Number(r.y) + ")-(" + Number(r.z) + ", " + Number(r.w) + ")";
}

/// An object by its path, with the text it shows.
std::string Named(Object& o, const platform::Text* text) {
    if (!text) return o.Path();
    std::string plain = PlainText(text->Value());
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    return o.Path() + " \"" + plain + "\"";
}

template <class C>
Object* Above(Object& from, bool self) {
    for (Object* o = self ? &from : from.Parent().TryGet(); o; o = o->Parent().TryGet()) {
        if (auto c = o->Get<C>(); c && c->Enabled()) return o;
    }
    return nullptr;
}

/// The mark that excuses an object from lying over others or past its panel, or none.
const platform::Overhang* OverhangOf(Object& o) {
    for (Object* at = &o; at; at = at->Parent().TryGet()) {
        auto mark = at->Get<platform::Overhang>();
        if (mark && mark->Enabled() && (at == &o || mark->subtree)) return mark.TryGet();
    }
    return nullptr;
}

struct Seen {
    const Canvas::GraphicInfo* info;
    Object* object;
    platform::Text* text;                // when the graphic is lettering
    const platform::Overhang* overhang;  // the mark that lets it lie over others, if any
    bool hidden = false;                 // wholly under a panel that is a screen of its own
};

/// Says so when `over`, drawn after the text `s`, lies over its letters.
void Overlaps(const Seen& s, const Seen& over, const CheckRules& rules, std::vector<std::string>& out) {
    if (!Overlap(s.info->shown, over.info->shown, rules.slack)) return;
    out.push_back(Named(*s.object, s.text) + (over.text ? " overlaps " : " is covered by ") +
                  Named(*over.object, over.text) + " at " + Box(Intersect(s.info->shown, over.info->shown)));
}

void CheckText(const Seen& s, const CheckRules& rules, std::vector<std::string>& out) {
    platform::Text& t = *s.text;
    const UiRect box = t.Rect().WorldRect();
    // The letters, not the line's spacing, must stay in the box.
    if (t.BreaksWord() || Pokes(s.info->drawn, box, rules.slack)) {
        out.push_back(Named(*s.object, &t) + " does not fit its box of " + Number(box.z - box.x) + "x" +
                      Number(box.w - box.y) + ": it is cut, broken inside a word or wrapped past its height");
    }
    // In canvas units, the smaller of the size it asks for and the size it is set at in the window's pixels: a
    // size that rounds up to a whole pixel in one window rounds down in another.
    const float size = std::min(t.RenderedSize(), t.FontSize()) * std::abs(t.Rect().WorldScale().y);
    if (size < rules.readableSize - 0.5f) {
        out.push_back(Named(*s.object, &t) + " is set at " + Number(size) + ", below the readable " +
                      Number(rules.readableSize));
    }
}

/// Says so when `s` is a slider's knob that reaches past either end of the groove its fill runs in.
void CheckKnob(const Seen& s, const CheckRules& rules, std::vector<std::string>& out) {
    Object* at = Above<platform::Slider>(*s.object, false);
    if (!at) return;
    auto slider = at->Get<platform::Slider>();
    platform::RectTransform* knob = slider->handleRect.TryGet();
    platform::RectTransform* fill = slider->fillRect.TryGet();
    if (!knob || &knob->Owner() != s.object || !fill || !fill->ParentRect()) return;
    const UiRect k = knob->WorldRect(), groove = fill->ParentRect()->WorldRect();
    if (k.x < groove.x - rules.slack || k.z > groove.z + rules.slack) {
        out.push_back(s.object->Path() + " at " + Box(k) + " reaches past the ends of its track " +
                      fill->ParentRect()->Owner().Path() + " at " + Box(groove));
    }
}

/// A panel big enough to be a screen of its own, which hides what lies wholly under it.
bool HidesWhatIsUnder(const Seen& over) {
    const UiRect r = over.info->shown;
    return over.info->alpha >= 0.9f && over.object->Get<platform::Bounds>() &&
           (r.z - r.x) * (r.w - r.y) >= Canvas::kCanvasSize.x * Canvas::kCanvasSize.y / 4;
}

/// The vertical list that an object is a row of, and the row: the child of the list's content it lies under.
std::pair<platform::ScrollRect*, Object*> RowOf(Object& o) {
    Object* row = &o;
    for (Object* at = o.Parent().TryGet(); at; row = at, at = at->Parent().TryGet()) {
        Object* list = at->Parent().TryGet();
        auto scroll = list ? list->Get<platform::ScrollRect>() : platform::Ref<platform::ScrollRect>();
        if (scroll && scroll->Enabled() && scroll->vertical && scroll->content && &scroll->content->Owner() == at) {
            return {scroll.TryGet(), row};
        }
    }
    return {nullptr, nullptr};
}

/// Says so when a list cuts a row at its top or bottom edge while its panel has room beyond that edge: what is
/// drawn in the panel past the list, or the panel's own edge, lies further than `rules.listRoom` away.
void CutRows(const std::vector<Seen>& seen, const CheckRules& rules, std::vector<std::string>& out) {
    std::set<Object*> rows;
    for (const Seen& s : seen) {
        if (s.hidden) continue;
        auto [scroll, row] = RowOf(*s.object);
        if (!scroll || !rows.insert(row).second) continue;
        Object& list = scroll->Owner();
        Object* panel = Above<platform::Bounds>(list, false);
        auto rowRect = row->Get<platform::RectTransform>();
        if (!panel || !rowRect) continue;
        const UiRect view =
            scroll->viewport ? scroll->viewport->WorldRect() : list.Get<platform::RectTransform>()->WorldRect();
        const UiRect frame = panel->Get<platform::RectTransform>()->WorldRect();
        const UiRect r = rowRect->WorldRect();
        if (r.w <= view.y + rules.slack || r.y >= view.w - rules.slack) continue;  // scrolled out of sight
        // The room past each edge: up to the nearest thing drawn there in the panel, beside the list.
        float below = view.y - frame.y, above = frame.w - view.w;
        for (const Seen& other : seen) {
            const UiRect o = other.info->shown;
            if (o.z <= view.x + rules.slack || o.x >= view.z - rules.slack) continue;
            bool inPanel = false, inList = false;
            for (Object* at = other.object; at; at = at->Parent().TryGet()) {
                inList = inList || at == &list;
                inPanel = inPanel || at == panel;
            }
            if (!inPanel || inList || other.object == panel) continue;
            if (o.w <= view.y + rules.slack) below = std::min(below, view.y - o.w);
            if (o.y >= view.w - rules.slack) above = std::min(above, o.y - view.w);
        }
        const bool cutBelow = r.y < view.y - rules.slack && below > rules.listRoom;
        const bool cutAbove = r.w > view.w + rules.slack && above > rules.listRoom;
        if (!cutBelow && !cutAbove) continue;
        out.push_back(row->Path() + " at " + Box(r) + " is cut by the " + (cutBelow ? "bottom" : "top") +
                      " of its list " + list.Path() + " at " + Box(view) + ", which stops " +
                      Number(cutBelow ? below : above) + " short of its panel " + panel->Path());
    }
}

/// Where the screen starts among the graphics drawn: at the last one that covers the whole canvas, if any.
std::optional<std::size_t> Backdrop(const std::vector<Canvas::GraphicInfo>& all) {
    const UiRect screen{0, 0, Canvas::kCanvasSize.x, Canvas::kCanvasSize.y};
    std::optional<std::size_t> floor;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].alpha >= 0.5f && !Pokes(screen, all[i].shown, 1)) floor = i;
    }
    return floor;
}

}  // namespace

std::vector<std::string> CheckScreen(const CheckRules& rules) {
    Canvas::UpdateLayouts();
    const std::vector<Canvas::GraphicInfo> all = Canvas::VisibleGraphics();
    const std::size_t floor = Backdrop(all).value_or(0);
    // A canvas inside another is walked with it and again by its own order: it is seen where it is drawn last.
    std::set<const platform::Graphic*> later;
    std::vector<bool> repeated(all.size());
    for (std::size_t i = all.size(); i-- > floor;) repeated[i] = !later.insert(all[i].graphic).second;
    std::vector<Seen> seen;
    for (std::size_t i = floor; i < all.size(); ++i) {
        Object* o = all[i].object.TryGet();
        if (!o || repeated[i]) continue;
        seen.push_back({&all[i], o, dynamic_cast<platform::Text*>(all[i].graphic), OverhangOf(*o)});
    }

    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size() && !seen[i].hidden; ++j) {
            seen[i].hidden = HidesWhatIsUnder(seen[j]) && !Pokes(seen[i].info->shown, seen[j].info->shown, 0);
        }
    }

    std::vector<std::string> out;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        if (s.hidden) continue;
        if (s.text) CheckText(s, rules, out);
        CheckKnob(s, rules, out);
        // An overhang lies over its neighbours, but its own texts still stand apart (two damage numbers).
        if (s.overhang) {
            for (std::size_t j = i + 1; s.text && j < seen.size(); ++j) {
                if (seen[j].overhang == s.overhang && seen[j].text) Overlaps(s, seen[j], rules, out);
            }
            continue;
        }
        // Inside its panel.
        if (Object* panel = Above<platform::Bounds>(*s.object, false)) {
            const UiRect frame = panel->Get<platform::RectTransform>()->WorldRect();
            if (Pokes(s.info->shown, frame, rules.slack)) {
                out.push_back(Named(*s.object, s.text) + " at " + Box(s.info->shown) + " pokes out of its panel " +
                              panel->Path() + " at " + Box(frame));
            }
        }
        // Inside the safe area, when it is built in one.
        if (Above<platform::SafeArea>(*s.object, false) && Pokes(s.info->masked, Canvas::SafeRect(), rules.slack)) {
            out.push_back(Named(*s.object, s.text) + " at " + Box(s.info->masked) + " pokes out of the safe area " +
                          Box(Canvas::SafeRect()));
        }
        if (!s.text) continue;
        // Nothing drawn later lies over a text: what is drawn before it is its background.
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& over = seen[j];
            if (over.overhang) continue;
            if (!over.text && over.info->alpha < 0.25f) continue;  // a faint sheen leaves the letters readable
            Overlaps(s, over, rules, out);
        }
    }

    CutRows(seen, rules, out);

    // Targets a finger can hit.
    struct Target {
        Object* object;
        UiRect hit, own;  // where it takes a finger, and its own rectangle
    };
    std::vector<Target> targets;
    for (const auto& tap : Canvas::Tappables()) {
        Object* o = tap.object.TryGet();
        if (!o || !tap.reachable) continue;
        const UiRect shown = Canvas::VisibleRect(tap.object);
        if (shown.z <= shown.x || shown.w <= shown.y) continue;  // scaled to nothing or scrolled away
        const float w = tap.rect.z - tap.rect.x, h = tap.rect.w - tap.rect.y;
        if (std::min(w, h) < rules.touchSize - 0.5f) {
            out.push_back(o->Path() + " is a touch target of " + Number(w) + "x" + Number(h) + ", under " +
                          Number(rules.touchSize));
        }
        targets.push_back({o, tap.rect, o->Get<platform::RectTransform>()->WorldRect()});
    }
    for (std::size_t j = 0; j < targets.size(); ++j) {
        const Target& b = targets[j];
        for (std::size_t i = 0; i < j; ++i) {
            const Target& a = targets[i];
            if (a.object->IsChildOf(*b.object) || b.object->IsChildOf(*a.object)) continue;
            if (Overlap(a.own, b.own, rules.slack)) continue;  // one laid over the other: the covering check's
            // A touch area that reaches past its picture takes no finger from a neighbour drawn before it.
            if (Overlap(b.hit, a.own, rules.slack)) {
                out.push_back(b.object->Path() + "'s touch area reaches over " + a.object->Path() + " at " +
                              Box(Intersect(b.hit, a.own)));
            }
            // Two cells of one grid stand apart, so that they read as two.
            Object* grid = a.object->Parent().TryGet();
            if (!grid || grid != b.object->Parent().TryGet() || !grid->Get<platform::GridLayout>()) continue;
            const UiRect between = Intersect(a.own, b.own);
            const float gap = std::max(between.x - between.z, between.y - between.w);
            if (gap < rules.apart - 0.5f) {
                out.push_back(a.object->Path() + " and " + b.object->Path() + " stand " + Number(std::max(gap, 0.0f)) +
                              " apart, under " + Number(rules.apart));
            }
        }
    }

    // One line a fault, in the order found.
    std::set<std::string> once;
    std::erase_if(out, [&](const std::string& line) { return !once.insert(line).second; });
    return out;
}

std::string ScreenName() {
    const std::vector<Canvas::GraphicInfo> all = Canvas::VisibleGraphics();
    const auto floor = Backdrop(all);
    Object* o = floor ? all[*floor].object.TryGet() : nullptr;
    return o ? o->Path() : "the world with no screen over it";
}

std::uint64_t Motion() {
    std::uint64_t h = 0xCBF29CE484222325ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    for (const auto& g : Canvas::VisibleGraphics()) {
        Object* o = g.object.TryGet();
        if (!o || OverhangOf(*o)) continue;
        const glm::vec2 scale = g.graphic->Rect().WorldScale();
        mix(g.object.Key());
        mix(std::uint64_t(std::lround(g.alpha * 100)));
        mix(std::uint64_t(std::int64_t(std::lround(scale.x * 100))) << 32 |
            std::uint64_t(std::uint32_t(std::lround(scale.y * 100))));
    }
    return h;
}

std::vector<std::string> CheckScreenIn(glm::ivec2 windowPx, const CheckRules& rules) {
    const glm::vec4 keep = Canvas::Area();
    Canvas::SetViewport({0, 0, float(windowPx.x), float(windowPx.y)});
    std::vector<std::string> out = CheckScreen(rules);
    Canvas::SetViewport(keep);
    Canvas::UpdateLayouts();
    return out;
}

}  // namespace drive
