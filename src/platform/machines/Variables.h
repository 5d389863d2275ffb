#pragma once
// A machine's variables: values by name, each of one kind fixed when it is declared (see MachineValue). Game code
// and actions read and write them by name. Reading or writing a name that was never declared, or as another kind,
// throws std::out_of_range or std::invalid_argument naming the variable, so a typo never passes silently.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machines/MachineValue.h"

namespace platform {

class Variables {
public:
    /// Adds a variable, or gives an existing one a new kind and value.
    template <class T>
    void Declare(std::string name, T value = T{}) {
        values_[std::move(name)] = MachineValue(std::move(value));
    }
    void DeclareValue(std::string name, MachineValue value) { values_[std::move(name)] = std::move(value); }

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::vector<std::string> Names() const;

    /// The value of a declared variable of kind T (MachineValue reads any kind).
    template <class T>
    const T& Get(std::string_view name) const {
        const MachineValue& v = Slot(name);
        if constexpr (std::is_same_v<T, MachineValue>) {
            return v;
        } else {
            if (const T* t = std::get_if<T>(&v)) return *t;
            ThrowKind(name, MachineValueKind<T>(), v);
        }
    }
    /// A pointer to the value, or null when there is no such variable of kind T.
    template <class T>
    T* Find(std::string_view name) {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    template <class T>
    void Set(std::string_view name, T value) {
        MachineValue& v = Slot(name);
        if constexpr (std::is_same_v<T, MachineValue>) {
            if (v.index() != value.index()) ThrowKind(name, KindOf(value), v);
            v = std::move(value);
        } else {
            T* t = std::get_if<T>(&v);
            if (!t) ThrowKind(name, MachineValueKind<T>(), v);
            *t = std::move(value);
        }
    }

    /// Names the owner in error messages ("Enemy/Body machine 'Health'").
    void SetOwnerName(std::string name) { ownerName_ = std::move(name); }

private:
    const MachineValue& Slot(std::string_view name) const;
    MachineValue& Slot(std::string_view name);
    [[noreturn]] void ThrowKind(std::string_view name, std::string_view wanted, const MachineValue& held) const;

    std::map<std::string, MachineValue, std::less<>> values_;
    std::string ownerName_;
};

}  // namespace platform
