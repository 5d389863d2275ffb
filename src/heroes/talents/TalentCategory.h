#pragma once
// The three talent trees.

#include "platform/json/Enum.h"

namespace game {

enum class TalentCategory {
    Power = 0,
    Vitality = 1,
    Fortune = 2,
};
JSON_ENUM(TalentCategory, Power, Vitality, Fortune);

}  // namespace game
