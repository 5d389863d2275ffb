/*
 * Turns queued input into pointer events, settles layouts, draws the canvases and answers what is
 * visible or tappable. Install hooks input and layouts into the engine's FrameStart and LateUpdate
 * stages; Draw is called separately and relies on SetViewport and UpdateLayouts having run.
 * Drawing, hit tests and the visibility queries other than VisibleRect share one walk over the
 * active objects in draw order, which hands down a Context of alpha, clip, turn and input flags.
 * Because of that shared order, what is drawn last is what a pointer hits. The single State holds
 * canvases, pointers, viewport and counters.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <GLES3/gl3.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/render/Atlas.h"
#include "platform/render/Batch2D.h"
#include "platform/render/Display.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

// If Apply throws, last_ keeps its old value, so the next call tries again instead of taking the
// layout as settled.
bool LayoutController::Refresh() {
    const std::uint64_t now = Signature() | 1;  // never 0, which means dirty
    if (now == last_) return false;
    Apply();
    last_ = Signature() | 1;  // applying may change what it reads (its own rectangle)
    return true;
}

std::uint64_t LayoutController::Mix(std::uint64_t h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Mix(h, std::uint64_t(bits));
}

namespace CanvasSystem {
namespace {

constexpr float kDragThreshold = 20;

struct PointerState {
    int id = 0;
    bool down = false;
    PointerEventData data;
    Ref<Object> dragTarget;
};

struct State {
    bool installed = false;
    std::vector<Ref<Canvas>> canvases;
    std::vector<PointerState> pointers;
    glm::vec4 area{0, 0, kCanvasSize.x, kCanvasSize.y};
    glm::vec4 viewport{0, 0, kCanvasSize.x, kCanvasSize.y};
    float scale = 1;
    UiRect safe{0, 0, kCanvasSize.x, kCanvasSize.y};
    Stats stats;
};

State& state() {
    static State s;
    return s;
}

/// What the groups and masks above an object say.
struct Context {
    float alpha = 1;
    bool clipped = false;
    UiRect clip{0};
    bool blocks = true;
    bool interactable = true;
    // What the objects above turn this one by, about their pivots: p is drawn at R(turn) p + shift (canvas units).
    float turn = 0;
    glm::vec2 shift{0};
};

UiRect Intersect(UiRect a, UiRect b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
bool Inside(UiRect r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w;
}
bool Empty(UiRect r) {
    return r.z <= r.x || r.w <= r.y;
}

/// The live, enabled canvases by sort order.
std::vector<Ref<Canvas>>& SortedCanvases() {
    auto& list = state().canvases;
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c || c->Owner().IsDoomed(); });
    for (std::size_t i = 1; i < list.size(); ++i) {  // insertion sort: stable, and it allocates nothing
        // Strictly greater, so canvases of equal order keep the order in which they were enabled.
        // Sorting on every call lets a changed sortOrder take effect at the next walk.
        for (std::size_t j = i; j > 0 && list[j - 1]->sortOrder > list[j]->sortOrder; --j)
            std::swap(list[j - 1], list[j]);
    }
    return list;
}

/// Adds an object's own turn in the plane of the canvas, about its pivot, to the turn it inherits.
void TurnBy(Object& o, Context& ctx) {
    const glm::vec3 x = o.LocalRotation() * glm::vec3(1, 0, 0);
    const float angle = std::atan2(x.y, x.x);
    if (std::abs(angle) < 1e-4f) return;
    auto r = o.Get<RectTransform>();
    if (!r) return;
    const glm::vec2 p = r->WorldPosition();
    const float c = std::cos(angle), s = std::sin(angle);
    // Turning about the pivot p is R(angle) followed by the offset d, which keeps p in place. With
    // p = (100, 0) and 90 degrees, R p is (0, 100) and d is (100, -100); their sum is p again.
    const glm::vec2 d = p - glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y);  // p - R(angle) p
    const float ca = std::cos(ctx.turn), sa = std::sin(ctx.turn);
    // The object's own turn comes first and the inherited one after it, so d is turned by the
    // inherited angle before it joins the shift. ctx.turn must still hold the old value here.
    ctx.shift += glm::vec2(ca * d.x - sa * d.y, sa * d.x + ca * d.y);
    ctx.turn += angle;
}

/// Applies an object's own group, mask and turn to the context it inherits.
void Enter(Object& o, Context& ctx) {
    TurnBy(o, ctx);
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            // Clamped to 0..1, so a child's alpha can't exceed its parent's; Draw relies on that
            // when it skips a whole subtree.
            ctx.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
            ctx.interactable = ctx.interactable && g->interactable;
        } else if (dynamic_cast<RectMask*>(c.get())) {
            if (auto r = o.Get<RectTransform>()) {
                const UiRect rect = r->WorldRect();
                // Nested masks only shrink the clip. The mask's own object is clipped too, as
                // Enter runs before the visit.
                ctx.clip = ctx.clipped ? Intersect(ctx.clip, rect) : rect;
                ctx.clipped = true;
            }
        }
    }
}

/// Visits active objects in draw order with their context; `visit` returns false to skip the subtree.
template <class F>
void Walk(Object& o, Context ctx, F& visit) {
    if (!o.ActiveSelf() || o.IsDoomed()) return;
    Enter(o, ctx);
    if (!visit(o, ctx)) return;
    o.ForEachChild([&](Object& child) { Walk(child, ctx, visit); });
}

// Loops over the stored list itself, so a visitor must not enable or disable a canvas: AddCanvas
// or RemoveCanvas would change the vector under the loop.
template <class F>
void WalkAll(F& visit) {
    for (const Ref<Canvas>& c : SortedCanvases()) {
        if (c && c->IsActiveAndEnabled()) Walk(c->Owner(), Context{}, visit);
    }
}

/// The topmost graphic under a point, with its object.
Object* Hit(glm::vec2 p) {
    Object* top = nullptr;
    auto visit = [&](Object& o, const Context& ctx) {
        if (ctx.clipped && !Inside(ctx.clip, p)) return true;  // children may not draw outside the mask anyway
        if (!ctx.blocks) return true;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            // A later match replaces an earlier one, because later means drawn on top, so the walk
            // can't stop at the first hit. The context's alpha isn't looked at: a fully faded
            // group still catches pointers unless its blocksRaycasts is false.
            if (g && g->Enabled() && g->raycastTarget && g->HitAt(p)) top = &o;
        }
        return true;
    };
    WalkAll(visit);
    return top;
}

// Climbs from `from` itself to the first object with an enabled component of interface I. `where`
// is written only on success, so callers set it to null first.
template <class I>
I* FindHandler(Object* from, Object** where = nullptr) {
    for (Object* o = from; o; o = o->Parent().TryGet()) {
        for (const auto& c : o->Components()) {
            if (!c->Enabled()) continue;
            if (auto* h = dynamic_cast<I*>(c.get())) {
                if (where) *where = o;
                return h;
            }
        }
    }
    return nullptr;
}

/// Whether the object, or an object above it, became active after `frame`.
bool AppearedSince(const Object& o, int frame) {
    for (const Object* p = &o; p; p = p->Parent().TryGet()) {
        if (p->ActiveSince() > frame) return true;
    }
    return false;
}

/// The nearest object from `from` up that takes a press (down, up or click).
Object* PressTargetOf(Object* from) {
    // One of the three interfaces is enough to stop the climb. An object that handles only the
    // press down therefore keeps the click from a clickable parent.
    for (Object* o = from; o; o = o->Parent().TryGet()) {
        for (const auto& c : o->Components()) {
            if (!c->Enabled()) continue;
            if (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerClickHandler*>(c.get()) ||
                dynamic_cast<IPointerUpHandler*>(c.get())) {
                return o;
            }
        }
    }
    return nullptr;
}

/// Runs `fn` inside the error boundary; the place is spelled out only when something is caught.
template <class F>
void Guarded(Object& o, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Errors::Report(o.Path() + " " + what, e.what());
    } catch (...) {
        Errors::Report(o.Path() + " " + what, "unknown exception");
    }
}

// Only the first enabled component with the interface gets the event. Returning right after the
// call also keeps the loop off the component list, which the handler may have changed.
template <class I, class F>
void Send(Object* target, F&& call) {
    if (!target) return;
    for (const auto& c : target->Components()) {
        if (!c->Enabled() || !target->ActiveInHierarchy()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) {
            Component* comp = c.get();
            Guard(target->Path() + " pointer event (" + comp->TypeName() + ")", [&] { call(*h); });
            return;
        }
    }
}

// Adds an entry when an id is first seen. The reference is good only until another id is added, as
// the vector may then move its entries.
PointerState& PointerOf(int id) {
    for (PointerState& p : state().pointers) {
        if (p.id == id) return p;
    }
    state().pointers.push_back(PointerState{id});
    return state().pointers.back();
}

void Deliver(const Input::detail::Queued& q) {
    using Kind = Input::detail::Queued::Kind;
    switch (q.kind) {
        case Kind::Down: {
            PointerState& ps = PointerOf(q.id);
            ps.down = true;
            ps.data = PointerEventData{};
            ps.data.pointerId = q.id;
            ps.data.position = ps.data.pressPosition = q.point;
            Object* hit = Hit(q.point);
            // A press that began before a screen appeared never presses that screen: whatever came up since the
            // frame the player saw takes nothing from it.
            if (hit && AppearedSince(*hit, q.seenFrame)) hit = nullptr;
            // For a press seen at frame 10, an object active since frame 11 was dropped above and
            // one active since 10 was kept. A dropped hit leaves both targets null, so the rest of
            // the gesture presses and drags nothing.
            Object* press = PressTargetOf(hit);
            ps.data.pressTarget = Ref<Object>(press);
            ps.data.eligibleForClick = press != nullptr;
            Object* drag = nullptr;
            // Looked up apart from the press target, so a button inside a scrolling list can take
            // the press while the list takes the drag.
            FindHandler<IDragHandler>(hit, &drag);
            ps.dragTarget = Ref<Object>(drag);
            Send<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(ps.data); });
            Send<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(ps.data); });
            break;
        }
        case Kind::Move: {
            PointerState& ps = PointerOf(q.id);
            ps.data.delta = q.point - ps.data.position;
            ps.data.position = q.point;
            if (!ps.down) break;
            Object* drag = ps.dragTarget.TryGet();
            // From (100, 100) to (112, 116) is exactly 20 units, which starts the drag and gives
            // up the click; the same event then goes on to OnDrag. Without a drag target the press
            // stays eligible for a click however far the pointer moves.
            if (!ps.data.dragging && drag && glm::length(q.point - ps.data.pressPosition) >= kDragThreshold) {
                ps.data.dragging = true;
                ps.data.eligibleForClick = false;
                Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(ps.data); });
            }
            if (ps.data.dragging && drag) Send<IDragHandler>(drag, [&](auto& h) { h.OnDrag(ps.data); });
            break;
        }
        case Kind::Up: {
            PointerState& ps = PointerOf(q.id);
            if (!ps.down) break;
            ps.data.delta = q.point - ps.data.position;
            ps.data.position = q.point;
            ps.down = false;
            Object* press = ps.data.pressTarget.TryGet();
            Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(ps.data); });
            // The release must land on the same press target. This hit test runs after
            // OnPointerUp, so it sees whatever that handler showed or hid.
            if (press && ps.data.eligibleForClick && PressTargetOf(Hit(q.point)) == press) {
                Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(ps.data); });
            }
            if (ps.data.dragging) {
                Send<IEndDragHandler>(ps.dragTarget.TryGet(), [&](auto& h) { h.OnEndDrag(ps.data); });
            }
            ps.data.dragging = false;
            ps.data.pressTarget = {};
            ps.dragTarget = {};
            break;
        }
        case Kind::Wheel: {
            PointerEventData data;
            data.position = q.point;
            data.scrollDelta = q.delta;
            Object* target = nullptr;
            FindHandler<IScrollHandler>(Hit(q.point), &target);
            Send<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
            break;
        }
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::ButtonDown:
        case Kind::ButtonUp: break;
    }
}

// Goes parent first, so an outer controller that reads a size set further down sees it only in the
// next round of UpdateLayouts. One that throws leaves `did` false: it isn't counted and asks for
// no further round.
void Layouts(Object& o, bool& any, long& count) {
    if (!o.ActiveSelf() || o.IsDoomed()) return;
    for (const auto& c : o.Components()) {
        auto* l = dynamic_cast<LayoutController*>(c.get());
        if (l && l->Enabled()) {
            bool did = false;
            Guarded(o, "layout", [&] { did = l->Refresh(); });
            if (did) {
                any = true;
                ++count;
            }
        }
    }
    o.ForEachChild([&](Object& child) { Layouts(child, any, count); });
}

}  // namespace

void Install() {
    State& s = state();
    // Each canvas calls Install when created; without the flag, input and layouts would be hooked
    // in once per canvas.
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(Engine::Stage::FrameStart, [] { Input::detail::BeginFrame(&Deliver); });
    Engine::AddSystem(Engine::Stage::LateUpdate, [] { UpdateLayouts(); });
}

void SetViewport(glm::vec4 area) {
    State& s = state();
    s.area = area;
    // At least one pixel a side keeps the scale above zero, which PixelsToCanvas divides by.
    const float w = std::max(1.0f, area.z - area.x), h = std::max(1.0f, area.w - area.y);
    // The smaller ratio lets the whole canvas fit, centred between bars. An area of 540 by 1200
    // gives min(0.5, 0.625) = 0.5, a picture of 540 by 960 and the viewport {0, 120, 540, 1080}.
    s.scale = std::min(w / kCanvasSize.x, h / kCanvasSize.y);
    const glm::vec2 size = kCanvasSize * s.scale;
    const glm::vec2 origin{area.x + (w - size.x) / 2, area.y + (h - size.y) / 2};
    s.viewport = {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

glm::vec4 Area() {
    return state().area;
}
glm::vec4 Viewport() {
    return state().viewport;
}
float Scale() {
    return state().scale;
}
glm::vec2 PixelsToCanvas(glm::vec2 px) {
    const State& s = state();
    return (px - glm::vec2(s.viewport.x, s.viewport.y)) / s.scale;
}
glm::vec2 CanvasToPixels(glm::vec2 p) {
    const State& s = state();
    return glm::vec2(s.viewport.x, s.viewport.y) + p * s.scale;
}

UiRect SafeRect() {
    return state().safe;
}
void SetSafeRect(UiRect rect) {
    state().safe = rect;
}

void UpdateLayouts() {
    // A layout may size what an outer one reads; a few rounds settle nested fitters within the frame.
    for (int round = 0; round < 4; ++round) {
        // One round without a change ends the loop, so a settled screen costs a single pass of
        // signatures. What still changes after four rounds carries on at the next call.
        bool any = false;
        for (const Ref<Canvas>& c : SortedCanvases()) {
            if (c && c->IsActiveAndEnabled()) Layouts(c->Owner(), any, state().stats.layouts);
        }
        if (!any) break;
    }
}

void Draw(glm::ivec2 targetPx) {
    State& s = state();
    if (Atlas::PageCount() > 3) Atlas::Reset();  // glyphs of sizes no longer drawn go; the rest come back
    Painter painter;
    painter.offset = {s.viewport.x, s.viewport.y};
    painter.scale = s.scale;
    Batch2D::Begin(targetPx);
    auto visit = [&](Object& o, const Context& ctx) {
        // Alphas and clips only shrink on the way down, so nothing below a faded object or an
        // empty clip can show.
        if (ctx.alpha <= 0.001f) return false;
        if (ctx.clipped && Empty(ctx.clip)) return false;
        if (ctx.clipped) {
            const glm::vec4 clipPx = painter.ToPixels(ctx.clip);
            Batch2D::SetClip(&clipPx);
        } else {
            Batch2D::SetClip(nullptr);
        }
        painter.alpha = ctx.alpha;
        painter.turn = ctx.turn;
        painter.shift = ctx.shift;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->Enabled()) continue;
            if (ctx.clipped && Empty(Intersect(ctx.clip, g->Rect().WorldRect()))) continue;  // scrolled away
            Guarded(o, "drawing", [&] { g->Paint(painter); });
        }
        return true;
    };
    WalkAll(visit);
    Batch2D::SetClip(nullptr);
    Batch2D::End();
    s.stats.drawCalls = Batch2D::Last().drawCalls;
    s.stats.quads = Batch2D::Last().quads;
}

std::vector<std::uint8_t> DrawToPixels(glm::ivec2 sizePx) {
    // Keeps the area, not the viewport: SetViewport derives the viewport from the area, and
    // feeding it the fitted one would lose the space around it.
    const glm::vec4 keep = Area();
    RenderTarget target;
    target.Resize(sizePx);
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetViewport({0, 0, float(sizePx.x), float(sizePx.y)});
    UpdateLayouts();
    Renderer3D::RenderCameras(Viewport());
    glViewport(0, 0, sizePx.x, sizePx.y);
    Draw(sizePx);
    std::vector<std::uint8_t> pixels = target.Read();
    RenderTarget::BindWindow();
    SetViewport(keep);
    UpdateLayouts();
    return pixels;
}

bool DrawToPng(const std::string& path, glm::ivec2 sizePx, std::string& error) {
    return Display::SavePng(path, DrawToPixels(sizePx), sizePx, error);
}

/// The box around a rectangle as the turns of the objects above it draw it.
UiRect Turned(UiRect r, const Context& ctx) {
    if (std::abs(ctx.turn) < 1e-4f && ctx.shift == glm::vec2(0)) return r;
    const float c = std::cos(ctx.turn), s = std::sin(ctx.turn);
    // Starts inside out so that the first corner sets all four sides; lowest() is the most
    // negative float, while min() would be a tiny positive one. The rectangle {0, 0, 200, 100}
    // turned 90 degrees about its centre gives {50, -50, 150, 150}.
    UiRect box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const glm::vec2 p : {glm::vec2(r.x, r.y), glm::vec2(r.z, r.y), glm::vec2(r.x, r.w), glm::vec2(r.z, r.w)}) {
        const glm::vec2 q = glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y) + ctx.shift;
        box = {std::min(box.x, q.x), std::min(box.y, q.y), std::max(box.z, q.x), std::max(box.w, q.y)};
    }
    return box;
}

std::vector<GraphicInfo> VisibleGraphics() {
    std::vector<GraphicInfo> out;
    const UiRect screen{0, 0, kCanvasSize.x, kCanvasSize.y};
    auto visit = [&](Object& o, const Context& ctx) {
        if (ctx.alpha <= 0.01f) return false;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->Enabled() || g->Color().w * ctx.alpha <= 0.01f) continue;
            const UiRect drawn = Turned(g->DrawnRect(), ctx);
            const UiRect masked = ctx.clipped ? Intersect(drawn, ctx.clip) : drawn;
            const UiRect shown = Intersect(masked, screen);
            if (!Empty(shown)) out.push_back({Ref<Object>(&o), g, drawn, masked, shown, g->Color().w * ctx.alpha});
        }
        return true;
    };
    WalkAll(visit);
    return out;
}

std::vector<TextInfo> VisibleTexts() {
    std::vector<TextInfo> out;
    const UiRect screen{0, 0, kCanvasSize.x, kCanvasSize.y};
    auto visit = [&](Object& o, const Context& ctx) {
        if (ctx.alpha <= 0.01f) return false;
        auto text = o.Get<Text>();
        if (text && text->Enabled() && !text->Value().empty() && text->Color().w > 0.01f) {
            UiRect r = Intersect(text->Rect().WorldRect(), screen);
            if (ctx.clipped) r = Intersect(r, ctx.clip);
            // The clipped rectangle only decides whether the text is listed. The entry carries the
            // whole one, so a half scrolled text still reports its full box.
            if (!Empty(r)) out.push_back({Ref<Object>(&o), text->Value(), text->Rect().WorldRect()});
        }
        return true;
    };
    WalkAll(visit);
    return out;
}

std::vector<TapInfo> Tappables() {
    std::vector<TapInfo> out;
    auto visit = [&](Object& o, const Context& ctx) {
        if (!ctx.blocks) return true;
        for (const auto& c : o.Components()) {
            if (!c->Enabled()) continue;
            auto* sel = dynamic_cast<Selectable*>(c.get());
            const bool takes = dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IDragHandler*>(c.get());
            // A Selectable that refuses input is passed over, but another component of the object
            // may still qualify. The break below keeps it to one entry per object.
            if (!takes || (sel && !sel->IsInteractable())) continue;
            auto rect = o.Get<RectTransform>();
            if (!rect) continue;
            // Where a finger lands on it: its own graphic's hit rectangle, which may reach past its picture.
            UiRect r = rect->WorldRect();
            if (auto g = o.Get<Graphic>(); g && g->Enabled() && g->raycastTarget) r = g->HitRect();
            const glm::vec2 centre{(r.x + r.z) / 2, (r.y + r.w) / 2};
            // Objects whose centre is covered, masked or off the screen are listed too, with
            // false. Reaches walks the canvases again for each entry, so the cost grows with
            // tappables times objects.
            out.push_back({Ref<Object>(&o), r, Reaches(Ref<Object>(&o), centre)});
            break;
        }
        return true;
    };
    WalkAll(visit);
    return out;
}

Ref<Object> HitTest(glm::vec2 p) {
    return Ref<Object>(Hit(p));
}

bool Reaches(Ref<Object> target, glm::vec2 p) {
    Object* t = target.TryGet();
    if (!t || !t->ActiveInHierarchy() || t->IsDoomed()) return false;
    if (p.x < 0 || p.y < 0 || p.x > kCanvasSize.x || p.y > kCanvasSize.y) return false;
    Object* hit = Hit(p);
    return hit && (hit == t || hit->IsChildOf(*t));
}

UiRect VisibleRect(Ref<Object> object) {
    Object* o = object.TryGet();
    if (!o || !o->ActiveInHierarchy() || o->IsDoomed()) return UiRect(0);
    auto rect = o->Get<RectTransform>();
    if (!rect) return UiRect(0);
    UiRect r = Intersect(rect->WorldRect(), UiRect{0, 0, kCanvasSize.x, kCanvasSize.y});
    float alpha = 1;
    // Climbs from the object to the root instead of walking down from the canvases, multiplying
    // alphas and cutting by masks. The object's own mask is left out, as its rectangle would cut
    // nothing. Turns are not applied.
    for (Object* p = o; p; p = p->Parent().TryGet()) {
        for (const auto& c : p->Components()) {
            if (!c->Enabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) alpha *= g->alpha;
            if (dynamic_cast<RectMask*>(c.get()) && p != o) {
                if (auto pr = p->Get<RectTransform>()) r = Intersect(r, pr->WorldRect());
            }
        }
    }
    if (alpha <= 0.001f || Empty(r)) return UiRect(0);
    return r;
}

// Draw overwrites drawCalls and quads each time, while layouts keeps adding up.
Stats& Counters() {
    return state().stats;
}

namespace detail {
void AddCanvas(Canvas* canvas) {
    auto& list = state().canvases;
    const Ref<Canvas> ref(canvas);
    // A canvas is listed once at most. One that was disabled and enabled again goes to the end, so
    // it draws over others of the same sortOrder.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}
void RemoveCanvas(Canvas* canvas) {
    std::erase(state().canvases, Ref<Canvas>(canvas));
}
}  // namespace detail

}  // namespace CanvasSystem
}  // namespace platform
