/*
 * Gives every item one id, lists the same names again for the JSON layer, and separates materials
 * counted by amount from other items. A new id has to go into both the enum and the JSON_ENUM
 * list, and into IsUpgradeMaterial if it is such a material.
 */
#pragma once
// The item ids. What an id is comes from its definition's `m_Type`; the names only group them. `None`
// means no item. `Item` has an alias.

#include "platform/json/Enum.h"

namespace game {

// Values run from 0 to 80 without a gap, but related ids are not always neighbours, so test for
// ids by name and not by range.
enum class WeaponID {
    // Zero is a real item here, so a value-initialized WeaponID means Weapon5 and not "no item".
    // Fields that should start empty must be set to None, as Item does.
    Weapon5 = 0,
    Mace = 1,
    Axe = 2,
    Shield = 3,
    Sword = 4,
    Hammer = 5,
    ArmorUpgrade = 6,
    WeaponUpgrade = 7,
    // Each armour tier holds six ids in the same order: helmet, upper body, lower body, gloves,
    // ring, shoes. The blocks are not evenly spaced, so a tier cannot be reached by arithmetic:
    // Tier1Helmet 8 plus 6 is Tier2Helmet 14, but 6 more is Shield2 at 20, while Tier3Helmet is
    // 23.
    Tier1Helmet = 8,
    Tier1UpperBody = 9,
    Tier1LowerBody = 10,
    Tier1Gloves = 11,
    Tier1Ring = 12,
    Tier1shoes = 13,
    Tier2Helmet = 14,
    Tier2UpperBody = 15,
    Tier2LowerBody = 16,
    Tier2Gloves = 17,
    Tier2Ring = 18,
    Tier2shoes = 19,
    Shield2 = 20,
    Club = 21,
    SwordTier3 = 22,
    Tier3Helmet = 23,
    Tier3UpperBody = 24,
    Tier3LowerBody = 25,
    Tier3Gloves = 26,
    Tier3Ring = 27,
    Tier3shoes = 28,
    // The number in these names does not follow the value: Weapon1 to Weapon4 are 29 to 32,
    // Weapon5 is 0, and Weapon6 to Weapon10 are 45 to 49.
    Weapon1 = 29,
    Weapon2 = 30,
    Weapon3 = 31,
    Weapon4 = 32,
    Tier4Helmet = 33,
    Tier4UpperBody = 34,
    Tier4LowerBody = 35,
    Tier4Gloves = 36,
    Tier4Ring = 37,
    Tier4shoes = 38,
    Tier5Helmet = 39,
    Tier5UpperBody = 40,
    Tier5LowerBody = 41,
    Tier5Gloves = 42,
    Tier5Ring = 43,
    Tier5shoes = 44,
    Weapon6 = 45,
    Weapon7 = 46,
    Weapon8 = 47,
    Weapon9 = 48,
    Weapon10 = 49,
    CharacterUpgradeMaterial = 50,
    TalentToken = 51,
    ChestKeyTier1 = 52,
    ChestKeyTier2 = 53,
    ChestKeyTier3 = 54,
    ChestKeyTier4 = 55,
    ChestKeyTier5 = 56,
    ChestKeyTier6 = 57,
    SecondaryWeaponUpgradeMaterial = 58,
    JewelryUpgradeMaterial = 59,
    LegsUpgradeMaterial = 60,
    GlovesUpgradeMaterial = 61,
    // Fuse materials are not upgrade materials to IsUpgradeMaterial, which returns false for all
    // five.
    Tier1FuseMaterial = 62,
    Tier2FuseMaterial = 63,
    Tier3FuseMaterial = 64,
    Tier4FuseMaterial = 65,
    Tier5FuseMaterial = 66,
    AttackDamagePotion = 67,
    CritChancePotion = 68,
    CritDamagePotion = 69,
    DamageReductionPotion = 70,
    GoldDropChancePotion = 71,
    AbilityRechargePotion = 72,
    FreeRespawnPotion = 73,
    HeroFatigueRechargePotion = 74,
    BrindlecoveToken = 75,
    VikingToken = 76,
    KatanaLadyToken = 77,
    MonkToken = 78,
    MaoriToken = 79,
    // The last value, not zero; an id added after it leaves the existing numbers unchanged.
    None = 80,
};
// EnumName takes its text from these names, so spelling and case matter, including the small s in
// Tier1shoes.
JSON_ENUM(WeaponID, Weapon5, Mace, Axe, Shield, Sword, Hammer, ArmorUpgrade, WeaponUpgrade, Tier1Helmet, Tier1UpperBody,
          Tier1LowerBody, Tier1Gloves, Tier1Ring, Tier1shoes, Tier2Helmet, Tier2UpperBody, Tier2LowerBody, Tier2Gloves,
          Tier2Ring, Tier2shoes, Shield2, Club, SwordTier3, Tier3Helmet, Tier3UpperBody, Tier3LowerBody, Tier3Gloves,
          Tier3Ring, Tier3shoes, Weapon1, Weapon2, Weapon3, Weapon4, Tier4Helmet, Tier4UpperBody, Tier4LowerBody,
          Tier4Gloves, Tier4Ring, Tier4shoes, Tier5Helmet, Tier5UpperBody, Tier5LowerBody, Tier5Gloves, Tier5Ring,
          Tier5shoes, Weapon6, Weapon7, Weapon8, Weapon9, Weapon10, CharacterUpgradeMaterial, TalentToken,
          ChestKeyTier1, ChestKeyTier2, ChestKeyTier3, ChestKeyTier4, ChestKeyTier5, ChestKeyTier6,
          SecondaryWeaponUpgradeMaterial, JewelryUpgradeMaterial, LegsUpgradeMaterial, GlovesUpgradeMaterial,
          Tier1FuseMaterial, Tier2FuseMaterial, Tier3FuseMaterial, Tier4FuseMaterial, Tier5FuseMaterial,
          AttackDamagePotion, CritChancePotion, CritDamagePotion, DamageReductionPotion, GoldDropChancePotion,
          AbilityRechargePotion, FreeRespawnPotion, HeroFatigueRechargePotion, BrindlecoveToken, VikingToken,
          KatanaLadyToken, MonkToken, MaoriToken, None);

/// The six upgrade materials and the hero-upgrade material: rewards count these by amount, any other item is one
/// piece at a tier.
constexpr bool IsUpgradeMaterial(WeaponID id) {
    // The cases are listed one by one because their values are scattered: 6, 7, 50 and 58 to 61.
    // Everything else is false, including talent tokens, chest keys, potions, hero tokens and
    // None, so a new upgrade material left out here would be taken for a single piece at a tier.
    switch (id) {
        case WeaponID::ArmorUpgrade:
        case WeaponID::WeaponUpgrade:
        case WeaponID::CharacterUpgradeMaterial:
        case WeaponID::SecondaryWeaponUpgradeMaterial:
        case WeaponID::JewelryUpgradeMaterial:
        case WeaponID::LegsUpgradeMaterial:
        case WeaponID::GlovesUpgradeMaterial: return true;
        default: return false;
    }
}

}  // namespace game
