#pragma once
// The kind of hit the hero takes (`GameManager::DamageType`): each kind has its own reduction.

#include "platform/json/Enum.h"

namespace game {

enum class HeroDamageType { Normal = 0, Projectile = 1 };
JSON_ENUM(HeroDamageType, Normal, Projectile);

}  // namespace game
