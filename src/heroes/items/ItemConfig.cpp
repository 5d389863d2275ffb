/*
 * Combines three sources: definitions from ProfileManager::ConfigContainer, worn copies from
 * ProfileManager::ActiveItems, and tuned increases and cap bonuses from other config singletons.
 * The public stat getters are thin wrappers that pick a table by member pointer and pass it to
 * SumStat or SumGrowingStat, which join each worn copy to its definition by id. Only the two
 * upgrade price tables are state of this object, filled by ReadTables. The try-out level replaces
 * the worn weapon in GetWeapon and GetEquipmentDamage and nowhere else.
 */
#include "heroes/items/ItemConfig.h"

#include <string>

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "foundation/tuning/TunedLimits.h"
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

using Costs = platform::OrderedMap<int, UpgradeCost>;

bool InTryOutLevel() {
    auto run = GameManager::Instance();
    return run && run->CharacterTestLevel;
}

/// The try-out hero's display weapon; none without a hero table, definition or weapon.
std::shared_ptr<Item> TryOutWeapon() {
    auto heroes = CharacterConfig::Instance();
    if (!heroes) return nullptr;
    // GameManager is used unchecked here because callers come through InTryOutLevel first, which
    // is false without a run. Keep that order in any new caller.
    auto hero = heroes->GetCharacterConfigData(GameManager::Instance()->TestCharacterType);
    return hero ? ItemConfig::GetConfigItem(hero->DisplayWeaponID) : nullptr;
}

// Precondition: the MiscellaneousConfig instance exists by the time a damage or health sum is
// asked for.
const MiscellaneousConfig& Misc() {
    return *MiscellaneousConfig::Instance();
}

// The table must be present; callers test it first. The built name, such as "ConfigInventory
// Mace.DamageStat", tells TableAt which table is being read.
float StatAt(const Item& definition, const Item::StatTable& table, int tier, std::string_view stat) {
    const std::string name =
        "ConfigInventory " + std::string(platform::json::EnumName(definition.m_WeaponID)) + "." + std::string(stat);
    return TableAt(*table, tier, name);
}

}  // namespace

void ItemConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &ItemConfig::ReadTables, &ItemConfig::ItemConfigLoaded));
}

void ItemConfig::ReadTables() {
    Costs items = ProfileManager::LoadConfigFileRemoteConfig<Costs>("UpgradeCostConfig").value_or(Costs{});
    Costs talents = ProfileManager::LoadConfigFileRemoteConfig<Costs>("UpgradeTalentCostConfig").value_or(Costs{});
    // Both tables are checked as locals before either member is replaced, so a check that throws
    // leaves the earlier prices in place. An absent key is checked as an empty table.
    CheckUpgradeCosts(items, "UpgradeCostConfig");
    CheckUpgradeCosts(talents, "UpgradeTalentCostConfig");
    UpgadeCosts = std::move(items);
    UpgadeTalentCosts = std::move(talents);
    // Uses find so that a table without a row for level 0 is neither changed nor treated as an
    // error; it just logs nothing.
    if (auto first = UpgadeCosts.find(0); first != UpgadeCosts.end())
        HSDebug::Log("UpgadeCosts Loaded" + std::to_string(first->second.GoldCost));
}

std::shared_ptr<Item> ItemConfig::GetConfigItem(Item::WeaponID id) {
    // A linear scan that skips null entries. With duplicate ids the earliest definition wins, and
    // the stat sums run this scan once per worn item.
    const auto& definitions = ProfileManager::ConfigContainer.InventoryList;
    if (definitions)
        for (const auto& item : *definitions)
            if (item && item->m_WeaponID == id) return item;
    return nullptr;
}

std::shared_ptr<Item> ItemConfig::GetWeapon() {
    if (InTryOutLevel()) return TryOutWeapon();
    for (const auto& worn : ProfileManager::ActiveItems())
        if (worn->m_SubType == Item::SubType::PrimaryWeapon) return GetConfigItem(worn->m_WeaponID);
    return nullptr;
}

// Going from level 3 to 4 reads row 3, so the table needs no row for the highest level.
int ItemConfig::GetGoldCost(int level) const {
    return TableAt(UpgadeCosts, level, "UpgradeCostConfig").GoldCost;
}

int ItemConfig::GetScrollCost(int level) const {
    return TableAt(UpgadeCosts, level, "UpgradeCostConfig").ScrollCost;
}

float ItemConfig::SumStat(Item::StatTable Item::*table, std::string_view stat) {
    float sum = 0;
    for (const auto& worn : ProfileManager::ActiveItems()) {
        auto definition = GetConfigItem(worn->m_WeaponID);
        // An item with no definition, or whose definition lacks this stat, adds nothing. A table
        // that is present but lacks the worn tier is an error instead, raised by TableAt.
        if (!definition || !(*definition.*table)) continue;
        sum += StatAt(*definition, *definition.*table, worn->m_Tier, stat);
    }
    return sum;
}

// Example: item A has 10 from its table, level 5 and an increase of 2, giving 20; at its cap with
// a bonus of 0.1 that becomes 22. Item B then adds 5 + 1 * 3 = 8, for a total of 30. With B first
// the sum is 8 + 20 = 28, and the bonus makes it 30.8.
float ItemConfig::SumGrowingStat(Item::StatTable Item::*table, std::string_view stat,
                                 float (*increasePerTier)(int tier)) {
    float sum = 0;
    for (const auto& worn : ProfileManager::ActiveItems()) {
        auto definition = GetConfigItem(worn->m_WeaponID);
        if (!definition || !(*definition.*table)) continue;
        const int tier = worn->m_Tier;
        sum = sum + StatAt(*definition, *definition.*table, tier, stat);
        sum = sum + increasePerTier(tier) * static_cast<float>(worn->m_Level);
        // The bonus multiplies everything summed so far, not only this item's share.
        if (Misc().MaxLevelPerTier(tier) <= static_cast<float>(worn->m_Level))
            sum = sum * (1 + MaxItemLevelRewards::Instance()->BonusStatsFromMaxingTier(tier));
    }
    return sum;
}

float ItemConfig::GetEquipmentDamage() {
    if (InTryOutLevel()) {
        auto weapon = TryOutWeapon();
        if (!weapon || !weapon->DamageStat) return 0;
        // Level 1 means the increase is added exactly once. No cap bonus is applied, whatever the
        // cap of tier 1 is.
        return StatAt(*weapon, weapon->DamageStat, 1, "DamageStat") + Misc().GetWeaponDamageIncreasePerTier(1);
    }
    return SumGrowingStat(&Item::DamageStat, "DamageStat",
                          [](int tier) { return Misc().GetWeaponDamageIncreasePerTier(tier); });
}

float ItemConfig::GetEquipmentHealth() {
    return SumGrowingStat(&Item::HealthStat, "HealthStat",
                          [](int tier) { return Misc().GetArmourHealthIncreasePerTier(tier); });
}

// Like health and the sums below, this counts the worn items even in the try-out level. Neither
// item level nor the cap bonus enters.
float ItemConfig::GetEquipmentArrowDamage() {
    return SumStat(&Item::ArrowDamageStat, "ArrowDamageStat");
}
float ItemConfig::GetEquipmentDamageReduction() {
    return SumStat(&Item::DamageReductionStat, "DamageReductionStat");
}
float ItemConfig::GetEquipmentProjectileReduction() {
    return SumStat(&Item::ProjectileReductionStat, "ProjectileReductionStat");
}
float ItemConfig::GetEquipmentDodgeChance() {
    return SumStat(&Item::DodgeChanceStat, "DodgeChanceStat");
}
float ItemConfig::GetEquipmentCritChance() {
    return SumStat(&Item::CritChanceStat, "CritChanceStat");
}
float ItemConfig::GetEquipmentCritDamage() {
    return SumStat(&Item::CritDamageStat, "CritDamageStat");
}
float ItemConfig::GetEquipmentFireDamage() {
    return SumStat(&Item::FireDamageStat, "FireDamageStat");
}
float ItemConfig::GetEquipmentLightningDamage() {
    return SumStat(&Item::LightningDamageStat, "LightningDamageStat");
}
float ItemConfig::GetEquipmentExplosionDamage() {
    return SumStat(&Item::ExplosionDamageStat, "ExplosionDamageStat");
}

}  // namespace game
