/*
 * Collects pointer, key and button events as they arrive and applies them together when a frame
 * begins. The feeding functions only append to a queue; BeginFrame replays it in order, updates
 * the shared state and hands each event on. The queries read that state, so they answer the same
 * throughout a frame once BeginFrame is done, and an event fed in mid-frame shows up in the next
 * one.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/Time.h"

namespace platform::Input {
namespace {

struct State {
    // New events go to queue, while working holds those that BeginFrame is replaying.
    std::vector<detail::Queued> queue, working;
    std::vector<int> held;
    // Here keys lists what is held now, and pressed what went down this frame, even if it is up
    // again already.
    std::vector<std::string> keys, pressed;
    bool buttons[3] = {};         // Right and Middle; Left is pointer 0
    bool buttonsPressed[3] = {};  // all three, this frame
    bool wentDown = false;
    glm::vec2 last{0};
};

State& state() {
    static State s;
    return s;
}

void Push(detail::Queued q) {
    state().queue.push_back(std::move(q));
}

}  // namespace

void PointerDown(int id, glm::vec2 p, std::optional<int> seenFrame) {
    detail::Queued q{detail::Queued::Kind::Down, id, p};
    // The frame is read here, when the press is fed in, because the count may have moved on by the
    // time the event is delivered.
    q.seenFrame = seenFrame.value_or(Time::FrameCount());
    Push(std::move(q));
}
void PointerMove(int id, glm::vec2 p) {
    Push({detail::Queued::Kind::Move, id, p});
}
void PointerUp(int id, glm::vec2 p) {
    Push({detail::Queued::Kind::Up, id, p});
}
void Wheel(glm::vec2 p, glm::vec2 delta) {
    Push({detail::Queued::Kind::Wheel, 0, p, delta});
}
void KeyDown(std::string name) {
    Push({detail::Queued::Kind::KeyDown, 0, {}, {}, std::move(name)});
}
void KeyUp(std::string name) {
    Push({detail::Queued::Kind::KeyUp, 0, {}, {}, std::move(name)});
}

void MouseButtonDown(MouseButton button) {
    // Left becomes a press of pointer 0, so a mouse click and a touch take the same path; the
    // position is the last one BeginFrame took in.
    if (button == MouseButton::Left) return PointerDown(0, state().last);
    // The button's index travels in the id field, and BeginFrame uses it to index the button
    // arrays.
    Push({detail::Queued::Kind::ButtonDown, int(button)});
}
void MouseButtonUp(MouseButton button) {
    if (button == MouseButton::Left) return PointerUp(0, state().last);
    Push({detail::Queued::Kind::ButtonUp, int(button)});
}

void ReleaseAll() {
    State& s = state();
    // The releases are queued like any others, so the held lists empty at the next BeginFrame and
    // whatever it delivers to hears of each one.
    for (int id : std::vector<int>(s.held)) PointerUp(id, s.last);
    for (const std::string& k : std::vector<std::string>(s.keys)) KeyUp(k);
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        if (s.buttons[int(b)]) MouseButtonUp(b);
    }
}

bool PointerWentDown() {
    return state().wentDown;
}
bool AnyInputHeld() {
    return !state().held.empty() || !state().keys.empty();
}
int PointersHeld() {
    return int(state().held.size());
}
glm::vec2 PointerPosition() {
    return state().last;
}
bool KeyHeld(std::string_view name) {
    const auto& k = state().keys;
    return std::find(k.begin(), k.end(), name) != k.end();
}
std::vector<std::string> KeysHeld() {
    return state().keys;
}
bool KeyPressed(std::string_view name) {
    const auto& k = state().pressed;
    return std::find(k.begin(), k.end(), name) != k.end();
}

bool MouseButtonHeld(MouseButton button) {
    const State& s = state();
    // The left button has no entry of its own in buttons; it is held while pointer 0 is.
    if (button == MouseButton::Left) return std::find(s.held.begin(), s.held.end(), 0) != s.held.end();
    return s.buttons[int(button)];
}
bool MouseButtonPressed(MouseButton button) {
    const State& s = state();
    return s.buttonsPressed[int(button)];
}

float Axis(std::string_view name) {
    const auto either = [](std::string_view a, std::string_view b) { return KeyHeld(a) || KeyHeld(b); };
    // Each side counts as 1 however many of its keys are down: D and Right give 1, and D with A
    // gives 0.
    if (name == "Horizontal") return float(either("D", "Right")) - float(either("A", "Left"));
    if (name == "Vertical") return float(either("W", "Up")) - float(either("S", "Down"));
    throw std::invalid_argument("no input axis \"" + std::string(name) + "\": the axes are Horizontal and Vertical");
}

bool ButtonHeld(std::string_view name) {
    if (name == "Jump") return KeyHeld("Space");
    throw std::invalid_argument("no input button \"" + std::string(name) + "\": the one button is Jump");
}

namespace detail {
void BeginFrame(void (*deliver)(const Queued&)) {
    State& s = state();
    // These marks last one frame and must be reset before the replay sets them anew.
    s.wentDown = false;
    s.pressed.clear();
    std::fill(std::begin(s.buttonsPressed), std::end(s.buttonsPressed), false);
    // The swap leaves queue empty for the new frame, so anything that deliver feeds in waits for
    // the next one instead of growing the vector under the loop.
    std::swap(s.queue, s.working);
    for (const Queued& q : s.working) {
        switch (q.kind) {
            case Queued::Kind::Down:
                s.wentDown = true;
                if (q.id == 0) s.buttonsPressed[int(MouseButton::Left)] = true;
                s.last = q.point;
                // A second Down for an id already held adds no duplicate, which keeps PointersHeld
                // right.
                if (std::find(s.held.begin(), s.held.end(), q.id) == s.held.end()) s.held.push_back(q.id);
                break;
            case Queued::Kind::Move: s.last = q.point; break;
            case Queued::Kind::Up:
                // A press and release queued in the same frame leave the pointer not held, but
                // wentDown stays true, so a quick tap isn't missed.
                s.last = q.point;
                std::erase(s.held, q.id);
                break;
            case Queued::Kind::Wheel: break;
            case Queued::Kind::KeyDown:
                // A repeated KeyDown keeps the key's place in the held list but counts as pressed
                // again.
                if (!KeyHeld(q.key)) s.keys.push_back(q.key);
                s.pressed.push_back(q.key);
                break;
            case Queued::Kind::KeyUp: std::erase(s.keys, q.key); break;
            case Queued::Kind::ButtonDown:
                s.buttons[q.id] = true;
                s.buttonsPressed[q.id] = true;
                break;
            case Queued::Kind::ButtonUp: s.buttons[q.id] = false; break;
        }
        // Delivery comes after the update, so a handler that queries the state sees this event
        // applied and later ones not yet.
        if (deliver) deliver(q);
    }
    s.working.clear();
}
}  // namespace detail

}  // namespace platform::Input
