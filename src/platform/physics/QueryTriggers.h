#pragma once
// Whether a physics query reports trigger colliders.

#include <cstdint>

namespace platform {

enum class QueryTriggers : std::uint8_t { Include, Ignore };

}  // namespace platform
