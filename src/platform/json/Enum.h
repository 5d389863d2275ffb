#pragma once
// Names for enumerations, from one member list written once beside the enumeration:
//
//     enum class EnemyTypes { Bear = 0, StoneGolem = 34, Stonegolem = 51, none = 52 };
//     JSON_ENUM(EnemyTypes, Bear, StoneGolem, Stonegolem, none);
//
// The list goes in the enumeration's own namespace. Values may be sparse and in any order; a member may get
// another JSON name with `(member, "Name")`. Name lookup tries the exact case first, then any case, so two members
// that differ only in case each keep their own name. Reading and writing JSON use the same list.

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/ForEach.h"

namespace platform::json {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTable {
    std::string_view type;
    std::span<const EnumEntry<E>> entries;
};

/// An enumeration with a JSON_ENUM list.
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    JsonEnumTable(static_cast<E*>(nullptr));
};

template <ListedEnum E>
const EnumTable<E>& EnumTableOf() {
    return JsonEnumTable(static_cast<E*>(nullptr));
}

namespace detail {
bool SameIgnoringCase(std::string_view a, std::string_view b);
}

/// The member's name (the first listed, for a value listed twice), or empty for a value with no name.
template <ListedEnum E>
std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumTableOf<E>().entries)
        if (entry.value == value) return entry.name;
    return {};
}

/// The member with this name: exact case first, then any case.
template <ListedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& entries = EnumTableOf<E>().entries;
    for (const EnumEntry<E>& entry : entries)
        if (entry.name == name) return entry.value;
    for (const EnumEntry<E>& entry : entries)
        if (detail::SameIgnoringCase(entry.name, name)) return entry.value;
    return std::nullopt;
}

template <ListedEnum E>
std::size_t EnumCount() {
    return EnumTableOf<E>().entries.size();
}

/// Every listed member, in list order.
template <ListedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumEntry<E>& entry : EnumTableOf<E>().entries) all.push_back(entry.value);
        return all;
    }();
    return values;
}

template <ListedEnum E>
std::string_view EnumTypeName() {
    return EnumTableOf<E>().type;
}

}  // namespace platform::json

#define PLATFORM_JSON_ENUM_ENTRY(Type, x) {Type::PLATFORM_JSON_MEMBER(x), PLATFORM_JSON_NAME(x)},

/// Lists an enumeration's members once; see above.
#define JSON_ENUM(Type, ...)                                                      \
    inline const ::platform::json::EnumTable<Type>& JsonEnumTable(Type*) {        \
        static const ::platform::json::EnumEntry<Type> entries[] = {              \
            PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_ENUM_ENTRY, Type, __VA_ARGS__)}; \
        static const ::platform::json::EnumTable<Type> table{#Type, entries};     \
        return table;                                                             \
    }                                                                             \
    static_assert(std::is_enum_v<Type>, #Type " is not an enumeration")
