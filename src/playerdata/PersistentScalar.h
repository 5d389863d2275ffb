#pragma once
// One stored scalar of the player's profile: its backend key, its current value and the listeners told when the
// value changes. The persistence service creates every one, loads it silently at start-up and then listens to
// each, so that every notification writes the key to the backend at once. `PersistentBool` and
// `PersistentString` are this class as it stands; `PersistentInt` adds counting.
//
// Contract: the new value is stored before any listener runs; listeners run in the order they were added; an
// equal value (texts compare exactly) notifies nothing.

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace game {

template <class V>
class PersistentScalar {
public:
    PersistentScalar(std::string key, V defaultValue) : key_(std::move(key)), value_(std::move(defaultValue)) {}
    virtual ~PersistentScalar() = default;
    PersistentScalar(const PersistentScalar&) = delete;
    PersistentScalar& operator=(const PersistentScalar&) = delete;

    /// Called with the new value after each notified change.
    platform::Event<V> OnChange;

    const std::string& Key() const { return key_; }
    const V& Value() const { return value_; }

    /// Stores and notifies, unless the value equals the current one.
    void SetValue(V value) {
        if (value == value_) return;
        value_ = std::move(value);
        OnChange.Raise(value_);
    }

    /// `silent` stores without notifying, also when the value differs; otherwise exactly SetValue.
    void Set(V value, bool silent) {
        if (silent)
            value_ = std::move(value);
        else
            SetValue(std::move(value));
    }

protected:
    std::string key_;
    V value_;
};

/// A stored flag, written "True" or "False".
class PersistentBool : public PersistentScalar<bool> {
public:
    using PersistentScalar::PersistentScalar;
};

/// A stored text, written as it is. The empty text stands for an unset one.
class PersistentString : public PersistentScalar<std::string> {
public:
    using PersistentScalar::PersistentScalar;
};

}  // namespace game
