#pragma once
// A strict reading of tuning documents for the content tests. The game's mapper keeps defaults for missing members
// and ignores unknown ones, which is right at run time and hides typing errors in a designer's file. This walk
// compares a document with the field lists of the record it is read as, and reports every member that no field
// takes and every enumeration value that names no member, with its place in the document.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Json.h"

namespace platform::test {

/// Numbers outside an enumeration's member list that a table may still hold (a biome written by number, a table
/// key without a name). Specialise it beside the check that reads such a table.
template <class E>
struct ExtraMembers {
    static bool Holds(long long) { return false; }
};

namespace detail {
template <class T>
struct Inner {
    using type = void;
    static constexpr bool list = false, nullable = false, map = false;
};
template <class T>
struct Inner<std::vector<T>> {
    using type = T;
    static constexpr bool list = true, nullable = false, map = false;
};
template <class T>
struct Inner<std::optional<T>> {
    using type = T;
    static constexpr bool list = false, nullable = true, map = false;
};
template <class T>
struct Inner<std::shared_ptr<T>> {
    using type = T;
    static constexpr bool list = false, nullable = true, map = false;
};
template <class K, class V>
struct Inner<OrderedMap<K, V>> {
    using type = V;
    using key = K;
    static constexpr bool list = false, nullable = false, map = true;
};

template <json::ListedEnum E>
bool IsMember(const json::Value& v) {
    std::optional<long long> number;
    if (v.IsString()) {
        if (json::EnumFromName<E>(v.AsString())) return true;
        if (auto parsed = ParseInt64(v.AsString())) number = *parsed;
    } else if (v.IsWhole()) {
        number = v.AsInt64();
    }
    if (!number) return false;
    for (E value : json::EnumValues<E>())
        if (static_cast<long long>(value) == *number) return true;
    return ExtraMembers<E>::Holds(*number);
}
}  // namespace detail

/// Appends a fault for each member of `v` (at `path`) that a strict reading as T would refuse.
template <class T>
void CheckStrict(const json::Value& v, const std::string& path, std::vector<std::string>& faults) {
    using Traits = detail::Inner<T>;
    if (v.IsNull()) return;
    if constexpr (json::ListedEnum<T>) {
        if (!detail::IsMember<T>(v))
            faults.push_back(path + ": " + v.Describe() + " is no member of " + std::string(json::EnumTypeName<T>()));
    } else if constexpr (json::Record<T>) {
        if (!v.IsObject()) return;  // the mapper reports it
        std::vector<std::string> names;
        T probe{};
        auto visit = [&](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            names.emplace_back(name);
            if (const json::Value* member = v.Find(name))
                CheckStrict<Field>(*member, path + "." + std::string(name), faults);
        };
        T::JsonFieldsOf(probe, visit);
        for (const json::Value::Member& member : v.Members())
            if (std::find(names.begin(), names.end(), member.first) == names.end())
                faults.push_back(path + "." + member.first + ": no field " + std::string(T::JsonTypeName()) +
                                 " takes this member");
    } else if constexpr (Traits::list) {
        std::size_t i = 0;
        for (const json::Value& item : v.Items())
            CheckStrict<typename Traits::type>(item, path + "[" + std::to_string(i++) + "]", faults);
    } else if constexpr (Traits::nullable) {
        CheckStrict<typename Traits::type>(v, path, faults);
    } else if constexpr (Traits::map) {
        for (const json::Value::Member& member : v.Members()) {
            if constexpr (json::ListedEnum<typename Traits::key>) {
                if (!detail::IsMember<typename Traits::key>(json::Value(member.first)))
                    faults.push_back(path + "." + member.first + ": key is no member of " +
                                     std::string(json::EnumTypeName<typename Traits::key>()));
            }
            CheckStrict<typename Traits::type>(member.second, path + "." + member.first, faults);
        }
    }
}

/// Reads `text` as T through the game's mapper, and adds the strict walk's faults (and a mapping error) to
/// `faults`, each prefixed with `key`.
template <class T>
T ReadStrict(const std::string& text, const std::string& key, std::vector<std::string>& faults) {
    T out{};
    try {
        const json::Value document = json::Parse(text, key);
        json::ReadInto(document, out, json::Form::Tuning, key);
        CheckStrict<T>(document, key, faults);
    } catch (const std::exception& error) {
        faults.push_back(error.what());
    }
    return out;
}

}  // namespace platform::test
