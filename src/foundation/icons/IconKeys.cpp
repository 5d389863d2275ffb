/*
 * Turns rows of the tuning tables into sets of picture keys. The table operations are independent
 * and only ever insert, so they can run in any order, more than once, and on top of keys put in by
 * hand; a key met twice is kept once. Rows held by shared pointer may be null and are passed over.
 * AddFixedKeys needs no table and takes its keys mostly from the enums themselves.
 */
#include "foundation/icons/IconKeys.h"

#include <algorithm>

#include "combat/enemies/EnemyStats.h"
#include "economy/chests/ChestData.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/Item.h"
#include "heroes/talents/Talent.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/json/Enum.h"

namespace game {

namespace {
/// The perk tiers that perk cards frame.
constexpr int kPerkTiers = 6;
}  // namespace

void IconKeys::AddItems(const std::vector<std::shared_ptr<Item>>& rows) {
    for (const auto& item : rows) {
        if (!item) continue;
        // Indexing creates the entry on first sight and finds it again later, so two rows with one
        // m_WeaponID pool their tiers.
        std::set<int>& tiers = items[item->m_WeaponID];
        tiers.insert(item->m_Tier);
        if (item->m_Type == Item::Type::Equipment) {
            // A stat table may be absent, and only its tier keys matter here, not the values.
            // Equipment with m_Tier 1 and a damage table keyed 1, 2 and 3 ends with tiers {1, 2,
            // 3}; other item types keep just their own tier.
            for (const Item::StatTable& table :
                 {item->DamageStat, item->HealthStat, item->DamageReductionStat, item->ProjectileReductionStat,
                  item->CritChanceStat, item->CritDamageStat, item->DodgeChanceStat, item->ArrowDamageStat,
                  item->FireDamageStat, item->ExplosionDamageStat, item->LightningDamageStat}) {
                if (!table) continue;
                for (const auto& [tier, value] : *table) tiers.insert(tier);
            }
        }
        // Done after the stat tables are read, so tiers found only there also reach the overall
        // set.
        itemTiers.insert(tiers.begin(), tiers.end());
        secondaryAbilities.insert(item->m_Secondary);
    }
}

void IconKeys::AddTalents(const std::vector<std::shared_ptr<Talent>>& rows) {
    for (const auto& talent : rows) {
        if (!talent) continue;
        talents.insert(talent->m_Type);
        talentTiers.insert(talent->m_Tier);
        talentTrees.insert(talent->Tree);
    }
}

void IconKeys::AddHeroes(const std::vector<std::shared_ptr<CharacterConfigData>>& rows) {
    for (const auto& hero : rows) {
        if (!hero) continue;
        heroes.insert(hero->CharcterType);
        // The map's key is ignored: an ability brought at two tiers is still one key.
        for (const auto& [tier, ability] : hero->AbilitiesAtLevel) abilities.insert(ability);
    }
}

void IconKeys::AddEnemies(const std::vector<EnemyStats>& rows) {
    for (const auto& enemy : rows) enemies.insert(enemy.EnemyType);
}

void IconKeys::AddChests(const std::vector<ChestData>& rows) {
    for (const auto& chest : rows) chests.insert(chest.ChestType);
}

void IconKeys::AddLevels(const std::vector<std::shared_ptr<LevelConfigData>>& rows) {
    // Both the level and its stage pointers may be null. Stages that share a biome add one island
    // between them.
    for (const auto& level : rows)
        if (level)
            for (const auto& [number, stage] : level->LevelStagesData)
                if (stage) islands.insert(stage->LevelBiome);
}

void IconKeys::AddFixedKeys() {
    // TOTAL is listed among the enum's values but is left out, so no picture is asked for it.
    for (Perks perk : platform::json::EnumValues<Perks>())
        if (perk != Perks::TOTAL) perks.insert(perk);
    for (PerkColors colour : platform::json::EnumValues<PerkColors>()) perkColors.insert(colour);
    // Raises the count without lowering it: 0 becomes 6, while 8 set by hand stays 8.
    perkTiers = std::max(perkTiers, kPerkTiers);
    for (StoreGoldTypes type : platform::json::EnumValues<StoreGoldTypes>()) storeGold.insert(type);
    for (StoreGemTypes type : platform::json::EnumValues<StoreGemTypes>()) storeGems.insert(type);
    for (StoreChestTypes type : platform::json::EnumValues<StoreChestTypes>()) storeChests.insert(type);
    for (StatsIdentifiers stat : platform::json::EnumValues<StatsIdentifiers>()) stats.insert(stat);
    for (DifficultyTypes grade : platform::json::EnumValues<DifficultyTypes>()) difficulties.insert(grade);
    islands.insert(LevelIslandImageTypes::ComingSoon);
}

}  // namespace game
