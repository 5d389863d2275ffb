#pragma once
// Checked lookups in the keyed tuning tables of heroes, items and talents. A missing key is a gap in the tuning:
// it throws std::out_of_range naming the table and the key, so the fault shows where it is.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"

namespace game {

template <class K, class V>
const V& TableAt(const platform::OrderedMap<K, V>& table, const K& key, std::string_view tableName) {
    auto it = table.find(key);
    if (it == table.end()) {
        std::string keyText;
        if constexpr (std::is_enum_v<K>)
            keyText = std::to_string(static_cast<long long>(key));
        else
            keyText = std::to_string(key);
        throw std::out_of_range(std::string(tableName) + " has no entry " + keyText);
    }
    return it->second;
}

}  // namespace game
