/*
 * Checks that an Event raises its listeners in the order they were added, settles changes made
 * during a raise only afterwards, and forgets listeners whose owner was destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "support/Frames.h"

namespace platform {
namespace {

class Listener : public Component {
public:
    std::vector<int>* log = nullptr;
    int id = 0;
    Event<int>* event = nullptr;
    // One number tells who heard what: listener 2 hearing 5 logs 205. This holds for values below
    // 100.
    void Hear(int value) { log->push_back(id * 100 + value); }
    void HearAndLeave(int value) {
        Hear(value);
        event->Remove(this, &Listener::HearAndLeave);
    }
};

class Events : public test::EngineTest {
protected:
    std::vector<int> log;
    Event<int> event;
    Ref<Listener> Make(int id) {
        auto l = Object::Create("L" + std::to_string(id))->Add<Listener>();
        l->log = &log;
        l->id = id;
        l->event = &event;
        return l;
    }
};

TEST_F(Events, ListenersRunInOrderAddedAndAreRemovedByIdentity) {
    auto a = Make(1);
    auto b = Make(2);
    event.Add(a.Get(), &Listener::Hear);
    event.Add(b.Get(), &Listener::Hear);
    const int id = event.Add([&](int v) { log.push_back(v); });
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 5}));
    event.Remove(a.Get(), &Listener::Hear);
    event.Remove(a.Get(), &Listener::Hear);  // absent: harmless
    event.Remove(id);
    log.clear();
    event.Raise(6);
    EXPECT_EQ(log, (std::vector<int>{206}));
}

TEST_F(Events, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    auto a = Make(1);
    auto b = Make(2);
    event.Add(a.Get(), &Listener::HearAndLeave);
    // The first listener hears 1 and removes itself, while b, added during that raise, waits. In
    // the second raise b logs 202, and the b added again by the lambda is not heard yet.
    event.Add([&](int) { event.Add(b.Get(), &Listener::Hear); });
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{101}));
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{202}));
}

TEST_F(Events, AListenerWhoseOwnerDiedIsDroppedAndCopiesAreIndependent) {
    auto a = Make(1);
    auto b = Make(2);
    event.Add(a.Get(), &Listener::Hear);
    event.Add(b.Get(), &Listener::Hear);
    Event<int> copy = event;
    // The copy has its own list, so b stays in event. Once a is destroyed too, raising the copy
    // logs nothing.
    copy.Remove(b.Get(), &Listener::Hear);
    Destroy(Ref<Object>(&a->Owner()));
    test::Frame();
    event.Raise(3);
    copy.Raise(4);
    EXPECT_EQ(log, (std::vector<int>{203}));
    EXPECT_EQ(event.Count(), 1);
}

}  // namespace
}  // namespace platform
