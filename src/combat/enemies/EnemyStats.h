#pragma once
// The tuning of one enemy kind: drops, XP, point value, attack and health with their per-level growth, and the
// boss and ranged flags. A kind the table lacks reads as the all-zero record (kind `Bear`, every number 0, no
// tables, no texts, every flag false). The five per-level stat tables are carried but read by nothing.

#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "economy/loot/DropTablePointer.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct EnemyStats {
    EnemyTypes EnemyType = EnemyTypes::Bear;
    int ItemDropChance = 0;  // percent
    int GoldDropChance = 0;  // percent
    int MinGoldBase = 0;
    int MaxGoldBase = 0;
    int GoldIncrease = 0;  // per enemy level
    int MinUpgradeMaterialsBase = 0;
    int MaxUpgradeMaterialsBase = 0;
    float UpgradeMaterialsIncrease = 0;                                     // per enemy level, rounded down
    platform::OrderedMap<int, std::vector<DropTablePointer>> DropTableOds;  // a boss's drop tables by enemy level
    int UpgradeDropChance = 0;                                              // percent
    int ExpValue = 0;                                                       // run XP of a kill
    int PointValue = 0;                                                     // cost in an arena's point budget
    int IncreaseValue = 0;                                                  // divisor of the level step
    int DamageStatBase = 0;
    int DamageStatIncrease = 0;
    int HealthStatBase = 0;
    int HealthStatIncrease = 0;
    platform::OrderedMap<int, float> DamageReductionStat;
    platform::OrderedMap<int, float> ProjectileReductionStat;
    platform::OrderedMap<int, float> CritChanceStat;
    platform::OrderedMap<int, float> CritDamageStat;
    platform::OrderedMap<int, float> DodgeChanceStat;
    std::string m_Description;
    std::string m_Name;
    bool Boss = false;
    bool Ranged = false;
    bool ForceHeroMaterials = false;

    JSON_FIELDS(EnemyStats, EnemyType, ItemDropChance, GoldDropChance, MinGoldBase, MaxGoldBase, GoldIncrease,
                MinUpgradeMaterialsBase, MaxUpgradeMaterialsBase, UpgradeMaterialsIncrease, DropTableOds,
                UpgradeDropChance, ExpValue, PointValue, IncreaseValue, DamageStatBase, DamageStatIncrease,
                HealthStatBase, HealthStatIncrease, DamageReductionStat, ProjectileReductionStat, CritChanceStat,
                CritDamageStat, DodgeChanceStat, m_Description, m_Name, Boss, Ranged, ForceHeroMaterials);
};

}  // namespace game
