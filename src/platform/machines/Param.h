#pragma once
// An action's parameter: nothing, a plain value, or a machine variable named with Var("Name"). Content writes
//   Param<float> radius = 1.5f;              a plain value
//   Param<Ref<Object>> enemy = Var("Hit Enemy");   bound to a variable of the action's machine
// Reading nothing gives T{}; writing nothing does nothing (an optional output left unset); writing a plain value
// changes only that value. A bound variable must exist with the same kind when the action reads or writes it.

#include <string>
#include <type_traits>
#include <utility>

#include "platform/machines/Variables.h"

namespace platform {

/// Names a machine variable for a Param.
struct Var {
    explicit Var(std::string variable) : name(std::move(variable)) {}
    std::string name;
};

template <class T>
class Param {
public:
    Param() = default;
    template <class U>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, Var> &&
             !std::is_same_v<std::decay_t<U>, Param>) Param(U&& value)
        : kind_(Kind::Value), value_(std::forward<U>(value)) {}                      // NOLINT: reads like a plain value
    Param(Var variable) : kind_(Kind::Variable), name_(std::move(variable.name)) {}  // NOLINT

    bool IsNone() const { return kind_ == Kind::None; }
    bool IsVariable() const { return kind_ == Kind::Variable; }
    /// The bound variable's name, or empty.
    const std::string& VariableName() const { return name_; }

    T Get(const Variables& vars) const {
        switch (kind_) {
            case Kind::None: return T{};
            case Kind::Value: return value_;
            case Kind::Variable: return vars.Get<T>(name_);
        }
        return T{};
    }
    void Set(Variables& vars, T value) {
        switch (kind_) {
            case Kind::None: return;
            case Kind::Value: value_ = std::move(value); return;
            case Kind::Variable: vars.Set<T>(name_, std::move(value)); return;
        }
    }

private:
    enum class Kind : unsigned char { None, Value, Variable };
    Kind kind_ = Kind::None;
    T value_{};
    std::string name_;
};

}  // namespace platform
