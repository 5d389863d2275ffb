#pragma once
// Every key that the tuning shows a picture or a colour for, gathered from the tables, so that
// IconConfig::MissingIcons can tell which have none. The Add operations take a table's rows; the sets can also be
// filled by hand.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "combat/perks/PerkColors.h"
#include "combat/perks/Perks.h"
#include "economy/chests/ChestTypes.h"
#include "economy/shop/PurchaseType.h"
#include "foundation/icons/StatsIdentifiers.h"
#include "heroes/CharacterTypes.h"
#include "heroes/characters/AbilityTypes.h"
#include "heroes/items/ItemSecondaryAbility.h"
#include "heroes/items/WeaponID.h"
#include "heroes/talents/TalentCategory.h"
#include "heroes/talents/TalentIds.h"
#include "levelruns/difficulty/DifficultyTypes.h"
#include "levelruns/levels/LevelIslandImageTypes.h"

namespace game {

struct Item;
struct Talent;
struct CharacterConfigData;
struct EnemyStats;
struct ChestData;
struct LevelConfigData;

struct IconKeys {
    std::map<WeaponID, std::set<int>> items;  // each item with the tiers it can be shown at
    std::set<int> itemTiers;
    std::set<int> talentTiers;
    std::set<TalentCategory> talentTrees;
    std::set<TalentIds> talents;
    std::set<CharacterTypes> heroes;
    std::set<AbilityTypes> abilities;
    std::set<ItemSecondaryAbility> secondaryAbilities;
    std::set<Perks> perks;
    std::set<PerkColors> perkColors;
    int perkTiers = 0;  // perk borders and dashes at positions 0 to perkTiers - 1
    std::set<EnemyTypes> enemies;
    std::set<LevelIslandImageTypes> islands;
    std::set<StoreGoldTypes> storeGold;
    std::set<StoreGemTypes> storeGems;
    std::set<StoreChestTypes> storeChests;
    std::set<ChestTypes> chests;
    std::set<StatsIdentifiers> stats;
    std::set<DifficultyTypes> difficulties;

    /// Each item at its own tier and, for equipment, every tier its stat tables reach; its secondary ability; the
    /// item tiers.
    void AddItems(const std::vector<std::shared_ptr<Item>>& rows);
    /// Each talent, its tier and its tree.
    void AddTalents(const std::vector<std::shared_ptr<Talent>>& rows);
    /// Each hero and the abilities its prestige tiers bring.
    void AddHeroes(const std::vector<std::shared_ptr<CharacterConfigData>>& rows);
    void AddEnemies(const std::vector<EnemyStats>& rows);
    /// Each kind of chest the chest table fills.
    void AddChests(const std::vector<ChestData>& rows);
    /// The island of each stage's biome.
    void AddLevels(const std::vector<std::shared_ptr<LevelConfigData>>& rows);
    /// What every screen can show whatever the tables hold: every perk with its colour groups and tiers 0 to 5,
    /// every shop offer kind, stat, difficulty grade and the "coming soon" island.
    void AddFixedKeys();
};

}  // namespace game
