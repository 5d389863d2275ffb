#include "platform/ui/Input.h"

#include <algorithm>
#include <vector>

namespace platform::Input {
namespace {

struct State {
    std::vector<detail::Queued> queue, working;
    std::vector<int> held;
    std::vector<std::string> keys, pressed;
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

void PointerDown(int id, glm::vec2 p) {
    Push({detail::Queued::Kind::Down, id, p});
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

void ReleaseAll() {
    State& s = state();
    for (int id : std::vector<int>(s.held)) PointerUp(id, s.last);
    for (const std::string& k : std::vector<std::string>(s.keys)) KeyUp(k);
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
bool KeyPressed(std::string_view name) {
    const auto& k = state().pressed;
    return std::find(k.begin(), k.end(), name) != k.end();
}

namespace detail {
void BeginFrame(void (*deliver)(const Queued&)) {
    State& s = state();
    s.wentDown = false;
    s.pressed.clear();
    std::swap(s.queue, s.working);
    for (const Queued& q : s.working) {
        switch (q.kind) {
            case Queued::Kind::Down:
                s.wentDown = true;
                s.last = q.point;
                if (std::find(s.held.begin(), s.held.end(), q.id) == s.held.end()) s.held.push_back(q.id);
                break;
            case Queued::Kind::Move: s.last = q.point; break;
            case Queued::Kind::Up:
                s.last = q.point;
                std::erase(s.held, q.id);
                break;
            case Queued::Kind::Wheel: break;
            case Queued::Kind::KeyDown:
                if (!KeyHeld(q.key)) s.keys.push_back(q.key);
                s.pressed.push_back(q.key);
                break;
            case Queued::Kind::KeyUp: std::erase(s.keys, q.key); break;
        }
        if (deliver) deliver(q);
    }
    s.working.clear();
}
}  // namespace detail

}  // namespace platform::Input
