#pragma once
// The tuning of one perk kind. Values are per stack: 0.1 is 10 %, and cards show percent values and the chance
// multiplied by 100. The description is a format text filled with five values (see BasePerk::DescriptionValues).

#include <string>

#include "combat/perks/PerkColors.h"
#include "combat/perks/Perks.h"
#include "platform/json/Fields.h"

namespace game {

struct PerkData {
    Perks PerkType = Perks::DamageIncrease;
    float PercentValue = 0;
    float PercentValue2 = 0;  // what it means belongs to the kind
    int MaxStack = 0;
    float Duration = 0;  // seconds
    float Chance = 0;
    std::string Name;         // term of the name
    std::string Description;  // term of the description
    PerkColors PerkColor = PerkColors::Red;

    JSON_FIELDS(PerkData, PerkType, PercentValue, PercentValue2, MaxStack, Duration, Chance, Name, Description,
                PerkColor);
};

}  // namespace game
