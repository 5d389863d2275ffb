#pragma once
// The values that machines hold and pass around: a machine variable, an argument or result of a named operation.
// One of float, int, bool, text, vec3, an object or a component, or nothing (an operation that returns nothing).

#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace platform {

using MachineValue =
    std::variant<std::monostate, float, int, bool, std::string, glm::vec3, Ref<Object>, Ref<Component>>;

/// The name of a value kind for messages: "float", "int", "bool", "text", "vec3", "object", "component", "nothing".
template <class T>
constexpr std::string_view MachineValueKind() {
    if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "text";
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return "vec3";
    else if constexpr (std::is_same_v<T, Ref<Object>>)
        return "object";
    else if constexpr (std::is_same_v<T, Ref<Component>>)
        return "component";
    else if constexpr (std::is_same_v<T, MachineValue>)
        return "value";
    else
        return "nothing";
}

/// The kind of the value held.
std::string_view KindOf(const MachineValue& value);

}  // namespace platform
