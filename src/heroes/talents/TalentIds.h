/*
 * Names the talent kinds and lists them for JSON, so that definitions, owned records and screens
 * refer to a talent by the same value.
 */
#pragma once
// The talent kinds (`Talent::TalentIds`); one definition and one owned record each.

#include "platform/json/Enum.h"

namespace game {

enum class TalentIds {
    // Also the default kind of a new Talent, of an icon and of the tab's selection, so a kind left
    // unset reads as Health.
    Health = 0,
    Damage = 1,
    Recover = 2,
    DamageReduction = 3,
    CritDamage = 4,
    EquipmentEnhance = 5,
    CritChance = 6,
    WeaponEnhance = 7,
    CharacterEnhance = 8,
    AbilityDamageIncrease = 9,
    PerkTriggerChance = 10,
    StartPerk = 11,
    PerkElementalDmg = 12,
    PerkNonElementalDmg = 13,
    HealingStrength = 14,
    AbilityRecharge = 15,
    HealthDropChance = 16,
    XpRate = 17,
    UpgradeMaterialDropChance = 18,
    CoinDropsCombat = 19,
    HeroCrystalDropChance = 20,
    CoinDropsChest = 21,
    ItemDropRate = 22,
    RepeatPerkChance = 23,
};
// Repeats the enumerators by hand, so a new kind has to be added here too.
JSON_ENUM(TalentIds, Health, Damage, Recover, DamageReduction, CritDamage, EquipmentEnhance, CritChance, WeaponEnhance,
          CharacterEnhance, AbilityDamageIncrease, PerkTriggerChance, StartPerk, PerkElementalDmg, PerkNonElementalDmg,
          HealingStrength, AbilityRecharge, HealthDropChance, XpRate, UpgradeMaterialDropChance, CoinDropsCombat,
          HeroCrystalDropChance, CoinDropsChest, ItemDropRate, RepeatPerkChance);

}  // namespace game
