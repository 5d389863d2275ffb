#pragma once
// A set of option flags chosen by content, with a test for a flag and a listing for logs.

#include <string>
#include <type_traits>

#include "foundation/utilities/EnumsHelpers.h"

namespace game {

template <platform::json::ListedEnum T>
class OptimizationOptionsHandler {
public:
    T optimizationOptions{};  // wired by content

    void Init() {}
    /// True when every bit of `flagOption` is set (so always for a value of no bits).
    bool HasSelectOptimization(T flagOption) const {
        using U = std::underlying_type_t<T>;
        return (static_cast<U>(optimizationOptions) & static_cast<U>(flagOption)) == static_cast<U>(flagOption);
    }
    std::string ToString() const { return EnumsHelpers::GetEnumsString(optimizationOptions); }
};

}  // namespace game
