/*
 * Numbers the stats explicitly from 0 to 10 and registers their names with the JSON layer.
 */
#pragma once
// The equipment stats that have a picture (`IconConfig::StatsIdentifiers`).

#include "platform/json/Enum.h"

namespace game {

enum class StatsIdentifiers {
    Damage = 0,
    Health = 1,
    DamageReduction = 2,
    ProjectileReduction = 3,
    CritChance = 4,
    CritDamageStat = 5,
    DodgeChance = 6,
    FireDamage = 7,
    LightningDamage = 8,
    ExplosionDamage = 9,
    ConsumableModidifer = 10,
};
// Names the same eleven enumerators as the enum, in the same order; a new stat belongs in both
// lists.
JSON_ENUM(StatsIdentifiers, Damage, Health, DamageReduction, ProjectileReduction, CritChance, CritDamageStat,
          DodgeChance, FireDamage, LightningDamage, ExplosionDamage, ConsumableModidifer);

}  // namespace game
