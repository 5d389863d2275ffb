#pragma once
// An item definition: one per item id, read from the tuning. Everything a player can hold is an item: weapons and
// armour, upgrade and fuse materials, talent tokens, chest keys, potions and hero tokens. Owned copies take part of
// it at construction, but every stat is read from the definition by id.
//
// A stat table maps an item tier to a value. An absent table (null) means the item has no such stat and every
// reader skips it; a present one holds every tier the item can reach. Tables are shared with owned copies.

#include <memory>
#include <string>

#include "heroes/items/ItemClass.h"
#include "heroes/items/ItemConsumableType.h"
#include "heroes/items/ItemSecondaryAbility.h"
#include "heroes/items/ItemSubType.h"
#include "heroes/items/ItemType.h"
#include "heroes/items/WeaponID.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct Item {
    using Type = ItemType;
    using SubType = ItemSubType;
    using Class = ItemClass;
    using SecondaryAbility = ItemSecondaryAbility;
    using ConsumableType = ItemConsumableType;
    using WeaponID = game::WeaponID;
    using StatTable = std::shared_ptr<platform::OrderedMap<int, float>>;

    Type m_Type = Type::Equipment;
    SubType m_SubType = SubType::PrimaryWeapon;
    Class m_Attribute = Class::None;
    SecondaryAbility m_Secondary = SecondaryAbility::None;
    WeaponID m_WeaponID = WeaponID::None;
    WeaponID m_UpgradeMaterial = WeaponID::WeaponUpgrade;  // pays for level upgrades; dissolving returns it
    ConsumableType m_ConsumableType = ConsumableType::None;
    StatTable DamageStat;
    StatTable HealthStat;
    StatTable DamageReductionStat;
    StatTable ProjectileReductionStat;
    StatTable CritChanceStat;
    StatTable CritDamageStat;
    StatTable DodgeChanceStat;
    StatTable ArrowDamageStat;
    StatTable FireDamageStat;
    StatTable ExplosionDamageStat;
    StatTable LightningDamageStat;
    int m_Level = 1;  // a new copy's level; an owned copy's own level
    int m_Tier = 0;   // the definition's tier; an owned copy's own tier, from 1
    std::string m_Description;
    std::string m_Name;
    float Attack1Modifier = 1;
    float Attack2Modifier = 1;
    float Attack3Modifier = 1;
    float Attack4Modifier = 1;
    float EffectDuration = 5;
    float EffectDamageModifier = 1;
    float PierceDamageModifier = 1;
    float ConsumableModifier = 1;
    int m_Amount = 0;  // a new copy's amount; an owned stack's count

    JSON_FIELDS(Item, m_Type, m_SubType, m_Attribute, m_Secondary, m_WeaponID, m_UpgradeMaterial, m_ConsumableType,
                DamageStat, HealthStat, DamageReductionStat, ProjectileReductionStat, CritChanceStat, CritDamageStat,
                DodgeChanceStat, ArrowDamageStat, FireDamageStat, ExplosionDamageStat, LightningDamageStat, m_Level,
                m_Tier, m_Description, m_Name, Attack1Modifier, Attack2Modifier, Attack3Modifier, Attack4Modifier,
                EffectDuration, EffectDamageModifier, PierceDamageModifier, ConsumableModifier, m_Amount);
};

}  // namespace game
