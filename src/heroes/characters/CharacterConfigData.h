#pragma once
// One hero definition, read from the tuning. `DamageStat` and `HealthStat` are keyed by hero level 1 to N (N is the
// level cap); `AbilitiesAtLevel` and the bonus tables by prestige tier. Keyed tables keep their document order,
// which the ability lookup walks. Definitions are shared by every screen and lookup and never change once loaded.

#include <optional>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "heroes/characters/AbilityTypes.h"
#include "heroes/items/ItemClass.h"
#include "heroes/items/WeaponID.h"
#include "meta/missions/CharacterMissionModifiers.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct CharacterConfigData {
    using TierTable = std::optional<platform::OrderedMap<int, float>>;

    std::string Name;         // term
    std::string Description;  // term
    CharacterTypes CharcterType = CharacterTypes::Brindlecove;
    std::vector<CharacterMissionModifiers> MissionStats;  // success bonus per mission kind
    int MaxFatigue = 0;                                   // the energy maximum
    int SecondsToCharge = 0;                              // real seconds per energy point given back
    std::string WeaponDescription;                        // term
    platform::OrderedMap<int, float> DamageStat;
    platform::OrderedMap<int, float> HealthStat;
    platform::OrderedMap<int, AbilityTypes> AbilitiesAtLevel;  // by tier; key 1 is the base ability
    TierTable DamageReductionTierStat;                         // fractions, by tier
    TierTable CritChanceTierStat;
    TierTable CritDamageTierStat;
    TierTable FireDamageTierStat;
    TierTable ExplosionDamageTierStat;
    TierTable LightningDamageTierStat;
    std::vector<ItemClass> AvailableWeaponClasses;  // the classes the hero may carry as primary weapon
    int UniqueDropTable = 0;
    std::string CharacterProductID;
    game::WeaponID DisplayWeaponID = game::WeaponID::Weapon5;  // the signature weapon, granted at unlock
    std::string UnlockMethod;

    JSON_FIELDS(CharacterConfigData, Name, Description, CharcterType, MissionStats, MaxFatigue, SecondsToCharge,
                WeaponDescription, DamageStat, HealthStat, AbilitiesAtLevel, DamageReductionTierStat,
                CritChanceTierStat, CritDamageTierStat, FireDamageTierStat, ExplosionDamageTierStat,
                LightningDamageTierStat, AvailableWeaponClasses, UniqueDropTable, CharacterProductID, DisplayWeaponID,
                UnlockMethod);
};

}  // namespace game
