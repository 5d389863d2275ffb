/*
 * Gives each perk a fixed number and hands the same names to the JSON support.
 */
#pragma once
// The perk kinds, also the index into the perk table; `TOTAL` means no perk. `PerkManager` has an alias.

#include "platform/json/Enum.h"

namespace game {

// The values run without a gap from 0 to 35, so a loop up to TOTAL, like the one in
// LevelUpWeights, reaches each kind by casting its index. A new kind takes 36 and moves TOTAL to
// 37; a gap would put a value without a name into the weights.
enum class Perks {
    DamageIncrease = 0,
    CritChanceIncrease = 1,
    CritDamageIncrease = 2,
    IncreaseMaxHp = 3,
    Heal = 4,
    Burn = 5,
    Ice = 6,
    ElectricCharge = 7,
    DashPlosion = 8,
    DashTrail = 9,
    DeathBomb = 10,
    DeathStun = 11,
    BloodThirst = 12,
    Circling = 13,
    Adrenaline = 14,
    RandomProjectileSpawner = 15,
    Backstab = 16,
    DashProjectile = 17,
    CirclingFire = 18,
    CirclingElectric = 19,
    CirclingExplosive = 20,
    CirclingPosion = 21,
    FireDamageIncrease = 22,
    ElectricDamageIncrease = 23,
    ExplosionDamageIncrease = 24,
    PosionDamageIncrease = 25,
    Turret = 26,
    FireTurret = 27,
    ElectricTurret = 28,
    ExplosiveTurret = 29,
    FireWave = 30,
    ElectricWave = 31,
    PoisonTurret = 32,
    Poison = 33,
    ExplosiveWave = 34,
    PoisonWave = 35,
    TOTAL = 36,
};
// The list is kept by hand, so a kind added to the enum has to be added here too.
JSON_ENUM(Perks, DamageIncrease, CritChanceIncrease, CritDamageIncrease, IncreaseMaxHp, Heal, Burn, Ice, ElectricCharge,
          DashPlosion, DashTrail, DeathBomb, DeathStun, BloodThirst, Circling, Adrenaline, RandomProjectileSpawner,
          Backstab, DashProjectile, CirclingFire, CirclingElectric, CirclingExplosive, CirclingPosion,
          FireDamageIncrease, ElectricDamageIncrease, ExplosionDamageIncrease, PosionDamageIncrease, Turret, FireTurret,
          ElectricTurret, ExplosiveTurret, FireWave, ElectricWave, PoisonTurret, Poison, ExplosiveWave, PoisonWave,
          TOTAL);

}  // namespace game
