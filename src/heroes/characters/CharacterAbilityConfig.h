#pragma once
// One hero ability definition. The first row of an ability type is the one that counts. Values keyed by level are
// read at the equipped hero's level.

#include <string>

#include "heroes/characters/AbilityTypes.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct CharacterAbilityConfig {
    std::string Name;         // term
    std::string Description;  // term
    AbilityTypes AbilityType = AbilityTypes::RangedExplosion;
    platform::OrderedMap<int, float> DamageStat;
    platform::OrderedMap<int, float> DotStat;
    float TimeDuration = 0;  // seconds the ability stays active once fired
    platform::OrderedMap<int, float> PercentDamageIncreaseStat;
    int CoolDown = 0;  // charge points needed before it fires again; every hit adds 10

    JSON_FIELDS(CharacterAbilityConfig, Name, Description, AbilityType, DamageStat, DotStat, TimeDuration,
                PercentDamageIncreaseStat, CoolDown);
};

}  // namespace game
