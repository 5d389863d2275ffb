#pragma once
// Names, counts and flag listings of the game's enumerations, from their JSON_ENUM member lists.

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/Enum.h"

namespace game {

class EnumsHelpers {
public:
    /// One member of a flag enumeration and whether a value holds all of its bits.
    struct EnumFlagHelper {
        std::string EnumName;
        int Value = 0;
        bool IsActive = false;

        std::string ToString() const {
            return "EnumName = " + EnumName + ", EnumValue " + std::to_string(Value) + ", isActiveFlag " +
                   (IsActive ? "True" : "False");
        }
    };

    /// The member names in ascending order of their values taken as unsigned numbers.
    template <platform::json::ListedEnum T>
    static std::vector<std::string> GetEnumValuesAsArray() {
        std::vector<std::string> names;
        for (T value : SortedValues<T>()) names.emplace_back(platform::json::EnumName(value));
        return names;
    }
    template <platform::json::ListedEnum T>
    static std::vector<std::string> GetEnumValuesAsList() {
        return GetEnumValuesAsArray<T>();
    }
    template <platform::json::ListedEnum T>
    static int GetEnumCount() {
        return static_cast<int>(platform::json::EnumCount<T>());
    }

    /// One record per member, in the order above; a member is active when `enumFlags` holds all its bits (a
    /// member of value 0 always is).
    template <platform::json::ListedEnum T>
    static std::vector<EnumFlagHelper> ConvertToEnumHelper(T enumFlags) {
        std::vector<EnumFlagHelper> out;
        for (T value : SortedValues<T>()) {
            const auto bits = Bits(value);
            out.push_back({std::string(platform::json::EnumName(value)), static_cast<int>(bits),
                           (Bits(enumFlags) & bits) == bits});
        }
        return out;
    }

    /// "All Enums: " and, for every member whose bits the value holds (value-0 members only when the value is 0),
    /// its name, a line break and ","; "." after the last member's entry.
    template <platform::json::ListedEnum T>
    static std::string GetEnumsString(T enumFlags) {
        std::string text = "All Enums: ";
        const std::vector<T> values = SortedValues<T>();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto bits = Bits(values[i]);
            const bool held = bits == 0 ? Bits(enumFlags) == 0 : (Bits(enumFlags) & bits) == bits;
            if (held) text += std::string(platform::json::EnumName(values[i])) + "\n,";
            if (i + 1 == values.size() && held) text += ".";
        }
        return text;
    }

private:
    template <class T>
    static std::uint64_t Bits(T value) {
        return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value));
    }
    template <class T>
    static std::vector<T> SortedValues() {
        std::vector<T> values = platform::json::EnumValues<T>();
        std::stable_sort(values.begin(), values.end(), [](T a, T b) { return Bits(a) < Bits(b); });
        return values;
    }
};

}  // namespace game
