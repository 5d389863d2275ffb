#pragma once
// Named operations of component types, so that a machine can call an operation or read a property by name
// (see CallOperation). The game and content register them once at start-up:
//   Operations::Register("TakeDamage", &Enemy::TakeDamage);     // a member function; arguments are converted
//   Operations::Register("MaxHealth", &Enemy::MaxHealth);       // a getter reads a property
//   Operations::Register<Enemy>("Kill", [](Enemy& e, std::span<const MachineValue>) { e.Die(); return MachineValue();
//   });
// A component type is known by its class name without namespaces ("Enemy"). Registering a name again replaces it.
//
// Arguments convert from a MachineValue of the same kind; besides, a float takes an int, an enumeration takes an
// int, and a Ref to a component type takes a component of that type or an object that carries one. Results convert
// the other way: whole numbers and enumerations become int, decimals float, a component Ref a component, and void
// nothing. A call that names an unknown operation, finds no such component or gets arguments that do not fit
// throws std::invalid_argument saying which.

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/machines/MachineAction.h"
#include "platform/machines/MachineValue.h"

namespace platform {

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};

[[noreturn]] void ThrowArgument(std::string_view operation, std::size_t index, std::string_view wanted,
                                const MachineValue& got);

template <class A>
A FromMachineValue(const MachineValue& v, std::string_view operation, std::size_t index) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, MachineValue>) {
        return v;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* f = std::get_if<float>(&v)) return T(*f);
        if (auto* i = std::get_if<int>(&v)) return T(*i);
        ThrowArgument(operation, index, "float", v);
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<T>(*i);
        ThrowArgument(operation, index, "int", v);
    } else if constexpr (IsRef<T>::value && !std::is_same_v<T, Ref<Object>> && !std::is_same_v<T, Ref<Component>>) {
        using U = typename IsRef<T>::Target;
        if (auto* c = std::get_if<Ref<Component>>(&v)) {
            if (auto cast = RefCast<U>(*c); cast || !*c) return cast;
        }
        if (auto* o = std::get_if<Ref<Object>>(&v)) {
            if (!*o) return T();
            if (auto found = (*o)->template Get<U>()) return found;
        }
        ThrowArgument(operation, index, ShortTypeName(typeid(U)), v);
    } else {
        if (auto* t = std::get_if<T>(&v)) return *t;
        ThrowArgument(operation, index, MachineValueKind<T>(), v);
    }
}

template <class R>
MachineValue ToMachineValue(R&& r) {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_floating_point_v<T>) {
        return MachineValue(float(r));
    } else if constexpr (std::is_same_v<T, bool>) {
        return MachineValue(r);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return MachineValue(static_cast<int>(r));
    } else if constexpr (std::is_convertible_v<T, std::string> && !IsRef<T>::value) {
        return MachineValue(std::string(r));
    } else if constexpr (IsRef<T>::value && !std::is_same_v<T, Ref<Object>>) {
        return MachineValue(Ref<Component>(r));
    } else {
        return MachineValue(std::forward<R>(r));
    }
}

}  // namespace detail

class Operations {
public:
    using Function = std::function<MachineValue(Component&, std::span<const MachineValue>)>;

    /// Registers a callable for components of type T.
    template <class T>
    static void Register(std::string name, std::function<MachineValue(T&, std::span<const MachineValue>)> fn) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(
            detail::ShortTypeName(typeid(T)), std::move(name),
            [](Object& o) -> Component* { return o.Get<T>().TryGet(); },
            [fn = std::move(fn)](Component& c, std::span<const MachineValue> args) {
                return fn(static_cast<T&>(c), args);
            });
    }
    template <class T, class R, class... A>
    static void Register(std::string name, R (T::*method)(A...)) {
        RegisterMember<T, R, A...>(std::move(name), [method](T& t, A... a) -> R { return (t.*method)(a...); });
    }
    template <class T, class R, class... A>
    static void Register(std::string name, R (T::*method)(A...) const) {
        RegisterMember<T, R, A...>(std::move(name), [method](T& t, A... a) -> R { return (t.*method)(a...); });
    }

    static bool Has(std::string_view component, std::string_view operation);
    /// Calls the operation on the first component of that type on `object`.
    static MachineValue Call(Object& object, std::string_view component, std::string_view operation,
                             std::span<const MachineValue> args);

private:
    static void Add(std::string component, std::string name, std::function<Component*(Object&)> find, Function fn);

    template <class T, class R, class... A, class F>
    static void RegisterMember(std::string name, F call) {
        const std::string label = detail::ShortTypeName(typeid(T)) + "." + name;
        Register<T>(std::move(name), [call, label](T& t, std::span<const MachineValue> args) -> MachineValue {
            if (args.size() != sizeof...(A)) {
                throw std::invalid_argument(label + " takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                                            std::to_string(args.size()));
            }
            return Invoke<R, A...>(call, t, args, label, std::index_sequence_for<A...>{});
        });
    }
    template <class R, class... A, class F, class T, std::size_t... I>
    static MachineValue Invoke(const F& call, T& t, std::span<const MachineValue> args, const std::string& label,
                               std::index_sequence<I...>) {
        // Convert every argument first, in order, so that a bad one is reported before anything is called.
        (void)args;
        (void)label;
        std::tuple<std::remove_cvref_t<A>...> converted{detail::FromMachineValue<A>(args[I], label, I)...};
        if constexpr (std::is_void_v<R>) {
            call(t, std::get<I>(converted)...);
            return MachineValue();
        } else {
            return detail::ToMachineValue(call(t, std::get<I>(converted)...));
        }
    }
};

}  // namespace platform
