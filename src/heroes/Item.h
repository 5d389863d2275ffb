#pragma once
// The definition of one kind of item, one per item id, as the item catalogue delivers it. Owned copies
// (`PlayerItem`) copy part of it; every stat is looked up here by id, never on the copy. The stat tables are
// keyed by tier and shared with the copies made from the definition.

#include <memory>
#include <string>

#include "heroes/ItemClass.h"
#include "heroes/ItemConsumableType.h"
#include "heroes/ItemSecondaryAbility.h"
#include "heroes/ItemSubType.h"
#include "heroes/ItemType.h"
#include "heroes/WeaponID.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

/// Tier to stat value; absent when the item has no such stat.
using ItemStatTable = std::shared_ptr<platform::OrderedMap<int, float>>;

struct Item {
    using Type = ItemType;
    using SubType = ItemSubType;
    using Class = ItemClass;
    using SecondaryAbility = ItemSecondaryAbility;
    using WeaponID = game::WeaponID;
    using ConsumableType = ItemConsumableType;

    Type m_Type = Type::Equipment;
    SubType m_SubType = SubType::PrimaryWeapon;
    Class m_Attribute = Class::None;
    SecondaryAbility m_Secondary = SecondaryAbility::None;
    WeaponID m_WeaponID = WeaponID::None;
    WeaponID m_UpgradeMaterial = WeaponID::WeaponUpgrade;
    ConsumableType m_ConsumableType = ConsumableType::None;
    ItemStatTable DamageStat;
    ItemStatTable HealthStat;
    ItemStatTable DamageReductionStat;
    ItemStatTable ProjectileReductionStat;
    ItemStatTable CritChanceStat;
    ItemStatTable CritDamageStat;
    ItemStatTable DodgeChanceStat;
    ItemStatTable ArrowDamageStat;
    ItemStatTable FireDamageStat;
    ItemStatTable ExplosionDamageStat;
    ItemStatTable LightningDamageStat;
    int m_Level = 1;
    int m_Tier = 0;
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
    int m_Amount = 0;

    JSON_FIELDS(Item, m_Type, m_SubType, m_Attribute, m_Secondary, m_WeaponID, m_UpgradeMaterial, m_ConsumableType,
                DamageStat, HealthStat, DamageReductionStat, ProjectileReductionStat, CritChanceStat, CritDamageStat,
                DodgeChanceStat, ArrowDamageStat, FireDamageStat, ExplosionDamageStat, LightningDamageStat, m_Level,
                m_Tier, m_Description, m_Name, Attack1Modifier, Attack2Modifier, Attack3Modifier, Attack4Modifier,
                EffectDuration, EffectDamageModifier, PierceDamageModifier, ConsumableModifier, m_Amount);
};

}  // namespace game
