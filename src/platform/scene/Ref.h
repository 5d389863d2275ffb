#pragma once
// Weak references to engine-owned things. Scenes own objects and objects own components; everything else holds a
// `Ref<T>`: a slot and a generation. A Ref tests false once its target is gone, and using a dead or empty one throws
// `DeadReference`. Refs are trivially copyable and trivially destructible, so they are safe inside coroutine frames.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class Tracked;

/// Thrown when a dead or empty Ref is used.
class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

/// The table behind every Ref. Slot 0 is never used, so a zeroed Ref is empty.
class SlotTable {
public:
    static std::uint32_t Acquire(Tracked* target, std::uint32_t& generation);
    static void Release(std::uint32_t slot);
    static Tracked* Lookup(std::uint32_t slot, std::uint32_t generation) noexcept {
        auto& slots = Slots();
        if (slot == 0 || slot >= slots.size()) return nullptr;
        const Entry& e = slots[slot];
        return e.generation == generation ? e.target : nullptr;
    }
    [[noreturn]] static void ThrowDead(const char* type);

private:
    struct Entry {
        Tracked* target = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Entry>& Slots();
};

}  // namespace detail

/// Base of everything a Ref can point at: objects and components. Not copyable; its slot lives as long as it does.
class Tracked {
public:
    Tracked() { slot_ = detail::SlotTable::Acquire(this, generation_); }
    virtual ~Tracked() { detail::SlotTable::Release(slot_); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: a raw pointer from the engine converts freely
        if (target) {
            const Tracked* t = target;
            slot_ = t->Slot();
            generation_ = t->Generation();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.TryGet()) {}

    /// True while the target lives.
    explicit operator bool() const noexcept { return TryGet() != nullptr; }
    bool Alive() const noexcept { return TryGet() != nullptr; }

    /// The target, or nullptr when it is gone.
    T* TryGet() const noexcept {
        Tracked* t = detail::SlotTable::Lookup(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    /// The target; throws DeadReference when it is gone or the Ref is empty.
    T* Get() const {
        T* t = TryGet();
        if (!t) detail::SlotTable::ThrowDead(slot_ == 0 ? "empty" : "dead");
        return t;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Same target slot and generation (a dead Ref equals only Refs to the same dead target).
    friend bool operator==(const Ref& a, const Ref& b) { return a.slot_ == b.slot_ && a.generation_ == b.generation_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    std::uint64_t Key() const { return (std::uint64_t(slot_) << 32) | generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A Ref to the same target as another type, when the target is one (dynamic check).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.TryGet()));
}

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& r) const noexcept { return std::hash<std::uint64_t>{}(r.Key()); }
};
