/*
 * Rolls the loot of enemies and breakable objects, credits it to the profile at once and places
 * the visuals on the floor. DropLoot is the entry for a defeated enemy: it picks one of three
 * per-enemy methods, which work out boosted chances and ranges and pass them to GetLoot. GetLoot
 * then rolls separately for gold, an item and a material, using the weighted lists in DropTables
 * that LoadTables fills. The count of items gained from enemies is shared state: GetItemLoot
 * raises it, and ItemCapChance reads it for later rolls.
 */
#include "economy/loot/LootManager.h"

#include <cmath>
#include <string>

#include "combat/enemies/EnemyConfig.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/drops/ItemDropEffect.h"
#include "economy/drops/ItemDropVisualObjectManager.h"
#include "foundation/random/WeightedRandomizer.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

/// The key of a pointer draw.
struct DropTableTiersWithLootTier {
    DropTableTiers TableTier = DropTableTiers::Common;
    int Tier = 0;
    DropTableAttributes TableAttribute = DropTableAttributes::Armour;
    auto operator<=>(const DropTableTiersWithLootTier&) const = default;
};

int Roll() {
    return platform::Random::Shared().Range(0, 100);
}

float Boost(TalentIds id) {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(id) : 0.0f;
}

int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

std::shared_ptr<StageData> RunningStage() {
    auto levels = LevelManager::Instance();
    if (!levels) return nullptr;
    auto level = levels->CurrentLevel();
    return level ? level->Stage(levels->CurrentStageInLevel()) : nullptr;
}

const EnemyStats& StatsOf(EnemyTypes type) {
    auto table = EnemyConfig::Instance();
    return table ? table->GetEnemyStats(type) : EnemyConfig::Empty();
}

PersistentArenaProgress* SavedRun() {
    return ProfileManager::PlayerPersistence ? &ProfileManager::PlayerPersistence->SavedArenaProgress() : nullptr;
}

}  // namespace

void LootManager::OnStart() {
    StartRoutine(LoadTables());
}

platform::Routine LootManager::LoadTables() {
    co_await platform::Seconds(0.3f);
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    auto read = ProfileManager::LoadConfigFileRemoteConfig<std::vector<DropTable>>("DropTableConfig");
    DropTables = read ? std::move(*read) : std::vector<DropTable>{};
    // Set even when the read failed and the list is empty, so it tells that loading has ended, not
    // that tables exist.
    LootConfigLoaded = true;
}

void LootManager::OnEnable() {
    GameManager::OnGamestart.Add(this, &LootManager::StartGame);
    GameManager::OnGameEnd.Add(this, &LootManager::EndGame);
}

void LootManager::OnDisable() {
    GameManager::OnGamestart.Remove(this, &LootManager::StartGame);
    GameManager::OnGameEnd.Remove(this, &LootManager::EndGame);
}

// The first match wins. The pointer leads into DropTables and is good only until LoadTables
// replaces that list, so callers use it at once.
const DropTable* LootManager::FindTable(DropTableTiers tier) const {
    for (const auto& table : DropTables)
        if (table.TableTier == tier) return &table;
    return nullptr;
}

int LootManager::GetGoldAmount(int MinGold, int MaxGold) const {
    return platform::Random::Shared().Range(MinGold, MaxGold);
}

// Gold, item and material are decided by separate rolls, so one call can yield all three or
// nothing. Each part is credited within the call; the returned Loot is a record of it, and a
// caller that added it again would pay twice.
Loot LootManager::GetLoot(int goldDropChance, int MinGold, int MaxGold, int MinUpgradeAmount, int MaxUpgradeAmount,
                          int ItemDropChance, const std::optional<std::vector<DropTablePointer>>& Tables,
                          int upgradeDropChance, bool normalEnemyDrop, bool forceHeroMaterials) {
    Loot loot;
    const int goldRoll = Roll();
    float goldBoost = 0;
    if (auto consumables = ConsumableManager::Instance())
        goldBoost = consumables->GetConsumableModifier(ItemConsumableType::GoldDropChance);
    // The boost multiplies the chance: a chance of 40 with a boost of 0.5 becomes 60, so a roll of
    // 59 wins gold and 60 does not.
    if ((1.0f + goldBoost) * static_cast<float>(goldDropChance) > static_cast<float>(goldRoll))
        loot.goldAmount = GetGoldAmount(MinGold, MaxGold);

    const ItemAndTier item = GetItemLoot(ItemDropChance, Tables, normalEnemyDrop);
    if (item.Id != WeaponID::None) {
        if (auto definition = ItemConfig::GetConfigItem(item.Id)) {
            if (auto owned = ProfileManager::AddWeaponToInventory(definition, true, item.Tier, "InGameLoot"))
                loot.ItemList.push_back(owned);
        }
    }

    // A winning roll can still bring an amount of 0 when the range starts there; that is treated
    // as no material.
    if (auto material = GetUpgradeLoot(upgradeDropChance, MinUpgradeAmount, MaxUpgradeAmount, forceHeroMaterials);
        material && material->amount >= 1) {
        ProfileManager::AddUpgradeMaterialToInventory(material->Id, material->amount, true, "InGameLoot");
        loot.UpgradeList[material->Id] += material->amount;
    }

    ProfileManager::AddCoins(loot.goldAmount, false);
    if (IsInGame) SaveInGameLoot(loot);
    return loot;
}

ItemAndTier LootManager::GetItemLoot(int ItemDropChance, const std::optional<std::vector<DropTablePointer>>& Tables,
                                     bool normalEnemyDrop) {
    if (ItemDropChance < Roll()) return {};
    if (normalEnemyDrop) {
        // Counted as soon as the roll passes, so a draw that then finds no table still uses up
        // part of the enemy allowance. The new count also goes into the saved run, if there is
        // one.
        ++itemsGainedFromEnemiesThisLevel;
        if (auto saved = SavedRun()) saved->SetDropsReceived(itemsGainedFromEnemiesThisLevel);
    }
    // A missing or empty pointer list, or a table the configuration lacks, gives no item.
    if (!Tables || Tables->empty()) return {};
    platform::OrderedMap<DropTableTiersWithLootTier, int> pointers;
    // Pointers alike in table, tier and attribute share a key, and the last one's weight stands
    // rather than their sum.
    for (const auto& pointer : *Tables) pointers[{pointer.Table, pointer.Tier, pointer.Attribute}] = pointer.Weight;
    const DropTableTiersWithLootTier key = WeightedRandomizer<DropTableTiersWithLootTier>::From(pointers).TakeOneC();

    const DropTable* table = FindTable(key.TableTier);
    if (!table || table->ItemList.empty()) return {};
    platform::OrderedMap<ItemAndTier, int> items;
    int sum = 0;
    for (const auto& entry : table->ItemList) {
        items[{entry.Item, entry.Tier}] = entry.Weight;
        sum += entry.Weight;
    }
    platform::Log::Info("Sum pre take one:" + std::to_string(sum));
    if (sum <= 0) return {};
    ItemAndTier drawn;
    for (int i = 0; i < 100; ++i) {
        auto copy = items;
        drawn = WeightedRandomizer<ItemAndTier>::From(copy).TakeOneC();
    }
    platform::Log::Info("Item drawn: " + std::string(platform::json::EnumName(drawn.Id)));
    // The entry's own tier comes first, then the pointer's, then 1: an entry at 0 under a pointer
    // at 3 gives tier 3.
    if (drawn.Tier == 0) drawn.Tier = key.Tier != 0 ? key.Tier : 1;
    return drawn;
}

std::optional<UpgradeAmount> LootManager::GetUpgradeLoot(int UpgradeDropChance, int MinUpgradeMAterials,
                                                         int MaxupgradeMaterials, bool forceHeroMaterials) {
    const int roll = Roll();
    const int amount = platform::Random::Shared().Range(MinUpgradeMAterials, MaxupgradeMaterials);
    if (UpgradeDropChance < roll) return std::nullopt;
    // The forced case needs no table, so it works even when DropTables is empty.
    if (forceHeroMaterials) return UpgradeAmount{WeaponID::CharacterUpgradeMaterial, amount};

    platform::OrderedMap<WeaponID, int> weights;
    if (ProfileManager::m_CampaignStage() > 2) {
        const DropTable* table = FindTable(DropTableTiers::UpgradeScrolls);
        if (!table) return std::nullopt;
        for (const auto& entry : table->ItemList) {
            int weight = entry.Weight;
            // The talent adds weight points to this one entry: a weight of 10 with a boost of 0.05
            // becomes 15. Its share of the draw grows while the other weights stay as they are.
            if (entry.Item == WeaponID::CharacterUpgradeMaterial)
                weight = RoundEven(Boost(TalentIds::HeroCrystalDropChance) * 100 + static_cast<float>(weight));
            weights[entry.Item] = weight;
        }
    } else {
        const DropTable* table = FindTable(EarlyUpgradeMaterialTable);
        if (!table) return std::nullopt;
        for (const auto& entry : table->ItemList) weights[entry.Item] = entry.Weight;
    }
    if (weights.empty()) return std::nullopt;
    return UpgradeAmount{WeightedRandomizer<WeaponID>::From(weights).TakeOne(), amount};
}

int LootManager::GetUpgradeMaterialsMin(const EnemyStats& stats, int level) {
    // Levels below 9 scale the amount; from 9 up the base value stands. A base of 2 with an
    // increase of 0.5 gives 4 at level 5, since 2.5 is floored, and 2 at level 9.
    const int l = level < 9 ? level : 0;
    return stats.MinUpgradeMaterialsBase + static_cast<int>(std::floor(stats.UpgradeMaterialsIncrease * l));
}

int LootManager::GetUpgradeMaterialsMax(const EnemyStats& stats, int level) {
    const int l = level < 9 ? level : 0;
    return stats.MaxUpgradeMaterialsBase + static_cast<int>(std::floor(stats.UpgradeMaterialsIncrease * l));
}

int LootManager::ItemCapChance(int chance) const {
    return itemsGainedFromEnemiesThisLevel >= maxEnemyItemDropsForThisLevel ? 0 : chance;
}

namespace {

struct EnemyRollValues {
    int minGold, maxGold, minMaterial, maxMaterial, itemChance, materialChance;
};

EnemyRollValues EnemyValues(const EnemyStats& stats, int level) {
    const int l = level < 9 ? level : 0;
    // This talent works twice: it multiplies the gold range and adds percentage points to the
    // material chance. At 0.1, a gold bound of 16 becomes 17.6 and rounds to 18, and a material
    // chance of 20 becomes 30.
    const float coins = Boost(TalentIds::CoinDropsCombat);
    EnemyRollValues v{};
    v.minGold = RoundEven((1 + coins) * static_cast<float>(stats.MinGoldBase + stats.GoldIncrease * l));
    v.maxGold = RoundEven((1 + coins) * static_cast<float>(stats.MaxGoldBase + stats.GoldIncrease * l));
    v.minMaterial = LootManager::GetUpgradeMaterialsMin(stats, level);
    v.maxMaterial = LootManager::GetUpgradeMaterialsMax(stats, level);
    v.itemChance = RoundEven(Boost(TalentIds::ItemDropRate) * 100 + static_cast<float>(stats.ItemDropChance));
    v.materialChance = RoundEven(coins * 100 + static_cast<float>(stats.UpgradeDropChance));
    return v;
}

}  // namespace

Loot LootManager::GetNormalEnemyLevelLoot(EnemyTypes type, int level) {
    const EnemyStats& stats = StatsOf(type);
    const EnemyRollValues v = EnemyValues(stats, level);
    auto stage = RunningStage();
    // Used when no stage is running: GetItemLoot then gives no item, while gold and materials are
    // still rolled.
    static const std::optional<std::vector<DropTablePointer>> kNone;
    return GetLoot(stats.GoldDropChance, v.minGold, v.maxGold, v.minMaterial, v.maxMaterial,
                   ItemCapChance(v.itemChance), stage ? stage->NormalEnemyDropTable : kNone, v.materialChance, true,
                   false);
}

Loot LootManager::GetBossEnemyLevelLoot(EnemyTypes type, int level) {
    const EnemyStats& stats = StatsOf(type);
    const EnemyRollValues v = EnemyValues(stats, level);
    auto stage = RunningStage();
    static const std::optional<std::vector<DropTablePointer>> kNone;
    // The item chance skips ItemCapChance, and the first false keeps the drop out of the enemy
    // count.
    return GetLoot(stats.GoldDropChance, v.minGold, v.maxGold, v.minMaterial, v.maxMaterial, v.itemChance,
                   stage ? stage->BossEnemyDropTable : kNone, v.materialChance, false, false);
}

Loot LootManager::GetEnemyLoot(EnemyTypes type, int level) {
    const EnemyStats& stats = StatsOf(type);
    const EnemyRollValues v = EnemyValues(stats, level);
    const int l = level < 9 ? level : 0;
    std::optional<std::vector<DropTablePointer>> tables;
    // Tables come from the enemy's own stats by level, with levels from 9 up looked up as 0. A
    // level without an entry leaves the list unset, which means no item.
    if (auto it = stats.DropTableOds.find(l); it != stats.DropTableOds.end()) tables = it->second;
    return GetLoot(stats.GoldDropChance, v.minGold, v.maxGold, v.minMaterial, v.maxMaterial,
                   ItemCapChance(v.itemChance), tables, v.materialChance, true, stats.ForceHeroMaterials);
}

Loot LootManager::DropLoot(EnemyTypes enemyType, int level, const platform::Object& enemyTransform) {
    const int roll = Roll();
    float healthChance = 0;
    if (auto run = GameManager::Instance()) healthChance = run->HealthDropChance();
    // The health chance is a fraction, unlike the percentage chances in the stats: 0.25 wins on
    // rolls below 25. Its roll is separate, so a pick-up can come along with other loot.
    if (healthChance * 100 > static_cast<float>(roll) && HealthPickUp) {
        auto pickUp = platform::Instantiate(*HealthPickUp, enemyTransform.Position(),
                                            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
        if (auto effect = pickUp->Get<ItemDropEffect>()) effect->InitializeHealth(false);
        HealthCurrentlyOnTheFloor.push_back(pickUp);
    }

    const EnemyStats& stats = StatsOf(enemyType);
    Loot loot;
    if (!stats.Boss) {
        loot = GetNormalEnemyLevelLoot(enemyType, level);
    } else {
        auto levels = LevelManager::Instance();
        const int active = levels ? levels->ActiveLevel : 0;
        // A boss is rolled from its own stats' tables when the active level equals the player's
        // campaign stage; otherwise the running stage's boss table is used. Without a LevelManager
        // the active level counts as 0.
        loot = ProfileManager::m_CampaignStage() != active ? GetBossEnemyLevelLoot(enemyType, level)
                                                           : GetEnemyLoot(enemyType, level);
    }
    // Only a display of items already granted; without the prefab the loot is still returned in
    // full.
    if (ItemDropVisual) {
        for (const auto& item : loot.ItemList) {
            auto visual = platform::Instantiate(*ItemDropVisual, enemyTransform.Position(), glm::quat(1, 0, 0, 0));
            ItemsCurrentlyOnTheFloor.push_back(visual);
            if (auto dress = visual->Get<ItemDropVisualObjectManager>()) dress->ChangeItem(item, false);
        }
    }
    return loot;
}

Loot LootManager::GetBreakableObjectLoot(const platform::Object& location) {
    // The object takes the full enemy path with the Pot stats at level 1, so it can also leave a
    // health pick-up.
    return DropLoot(EnemyTypes::Pot, 1, location);
}

}  // namespace game
