#pragma once
// The outcome of a real-money purchase.

#include <cstdint>

namespace game {

enum class IAPPurchaseResult : std::int32_t { Success = 0, Failure = 1 };

}  // namespace game
