#pragma once
// Multicast callbacks. Raising is synchronous and calls listeners in the order they were added. The listeners of one
// raise are those present when it began, so adding or removing listeners inside a listener is safe and affects the
// next raise only. A listener is an owner with a member function, removable by that pair, or a callable, removable by
// the id that Add returned; a listener whose owner has died is skipped and dropped. An event can be copied, which
// copies its listener list.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds `owner->method`; the same pair may be added twice and is then called twice, as it is removed once.
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Listener l;
        l.owner = Ref<Tracked>(static_cast<Tracked*>(owner));
        l.hasOwner = true;
        l.key = KeyOf(method);
        l.call = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        Push(std::move(l));
    }
    /// Removes the last-added listener with this owner and method; removing one that is absent does nothing.
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        const Ref<Tracked> who(static_cast<Tracked*>(owner));
        const Key key = KeyOf(method);
        auto& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->hasOwner && it->owner == who && it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    /// Adds a callable; when `owner` is given the listener is dropped once the owner dies. Returns its id.
    int Add(Callback call, Tracked* owner = nullptr) {
        Listener l;
        l.id = ++nextId_;
        l.call = std::move(call);
        if (owner) {
            l.owner = Ref<Tracked>(owner);
            l.hasOwner = true;
        }
        Push(std::move(l));
        return nextId_;
    }
    void Remove(int id) {
        auto& list = Mutable();
        std::erase_if(list, [id](const Listener& l) { return l.id == id; });
    }

    void Clear() { listeners_.reset(); }
    bool Empty() const { return Count() == 0; }
    int Count() const {
        if (!listeners_) return 0;
        int n = 0;
        for (const Listener& l : *listeners_) n += Live(l) ? 1 : 0;
        return n;
    }

    void Raise(Args... args) const {
        if (!listeners_) return;
        auto snapshot = listeners_;  // a listener may change the list; this raise keeps the one it began with
        for (const Listener& l : *snapshot) {
            if (Live(l)) l.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        Ref<Tracked> owner;
        bool hasOwner = false;
        Key key{};
        int id = 0;
        Callback call;
    };

    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    static bool Live(const Listener& l) { return !l.hasOwner || l.owner.Alive(); }

    // Copy on write: a raise in progress holds the old list.
    std::vector<Listener>& Mutable() {
        if (!listeners_) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        std::erase_if(*listeners_, [](const Listener& l) { return !Live(l); });
        return *listeners_;
    }
    void Push(Listener l) { Mutable().push_back(std::move(l)); }

    std::shared_ptr<std::vector<Listener>> listeners_;
    int nextId_ = 0;
};

}  // namespace platform
