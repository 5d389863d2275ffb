#pragma once
// The field list of a record, written once inside its declaration; reading, writing and field names derive from it.
//
//     struct Challenge { int id = 0; int target = 0; bool claimed = false; JSON_FIELDS(Challenge, id, target, claimed);
//     }; struct PlayerItem : ItemBase { int m_Level = 1; JSON_FIELDS_AFTER(PlayerItem, ItemBase, m_Level); };
//
// JSON_FIELDS_AFTER puts the base's fields first. A field whose JSON name differs from its C++ name is written
// `(_health, "_Health")`. The record needs a default constructor: its defaults are what missing members keep.

#include <string_view>

#include "platform/json/ForEach.h"

#define PLATFORM_JSON_FIELD(unused, x) visit(PLATFORM_JSON_NAME(x), self.PLATFORM_JSON_MEMBER(x));

#define JSON_FIELDS(Type, ...)                                      \
    template <class JsonSelf, class JsonVisit>                      \
    static void JsonFieldsOf(JsonSelf& self, JsonVisit& visit) {    \
        (void)self;                                                 \
        (void)visit;                                                \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_FIELD, ~, __VA_ARGS__) \
    }                                                               \
    static constexpr std::string_view JsonTypeName() {              \
        return #Type;                                               \
    }                                                               \
    static_assert(true)

#define JSON_FIELDS_AFTER(Type, Base, ...)                          \
    template <class JsonSelf, class JsonVisit>                      \
    static void JsonFieldsOf(JsonSelf& self, JsonVisit& visit) {    \
        Base::JsonFieldsOf(self, visit);                            \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_FIELD, ~, __VA_ARGS__) \
    }                                                               \
    static constexpr std::string_view JsonTypeName() {              \
        return #Type;                                               \
    }                                                               \
    static_assert(true)

namespace platform::json {

/// A record with a JSON_FIELDS list.
template <class T>
concept Record = requires {
    T::JsonTypeName();
};

}  // namespace platform::json
