#pragma once
// What reading a remote-configuration key gives, and how its text is mapped. A list or a map comes back as an
// optional: none when the key is missing or empty (or its text is null), which differs from an empty one, so that
// a table split over several keys can stop at the first key that is not there. A record comes back as itself, with
// every field at its default when the key is missing or empty.
//
// Text that cannot be mapped throws platform::json::Error naming the key and the place inside it
// ("LevelConfig: [3].Stages: expected a list, got 7"); nothing here catches it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/json/Json.h"

namespace game {

namespace detail {
template <class T>
inline constexpr bool IsConfigCollection = false;
template <class T>
inline constexpr bool IsConfigCollection<std::vector<T>> = true;
template <class K, class V>
inline constexpr bool IsConfigCollection<platform::OrderedMap<K, V>> = true;
}  // namespace detail

template <class T>
using RemoteConfigValue = std::conditional_t<detail::IsConfigCollection<T>, std::optional<T>, T>;

/// Maps the text of `key`; the empty text gives the type's default.
template <class T>
RemoteConfigValue<T> MapRemoteConfig(std::string_view text, std::string_view key) {
    if (text.empty()) return RemoteConfigValue<T>{};
    return platform::json::FromTuning<RemoteConfigValue<T>>(text, key);
}

}  // namespace game
