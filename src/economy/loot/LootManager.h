#pragma once
// Loot rolls: gold, one item and one pile of upgrade material for everything that drops something (enemies,
// bosses, pots, chests). A roll is credited to the profile at once and returned, so the caller can show it; during
// a run it is also gathered into the run's running loot, which the end-of-level screen and the run screen's
// counters read and the saved unfinished run mirrors. Items come from the weighted tables of "DropTableConfig",
// named through weighted lists of table pointers; normal enemies may drop at most a number of items drawn at the
// start of each run. Kept for the scene; one instance.

#include <optional>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "economy/drops/LootSpawnParameters.h"
#include "economy/loot/DropTable.h"
#include "economy/loot/DropTablePointer.h"
#include "economy/loot/Loot.h"
#include "foundation/Singleton.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

struct EnemyStats;
struct RewardWrapper;

class LootManager : public Singleton::Only<LootManager> {
public:
    using DropTableTiers = game::DropTableTiers;
    using DropTableAttributes = game::DropTableAttributes;

    // Tables, read once the profile has loaded.
    std::vector<DropTable> DropTables;
    bool LootConfigLoaded = false;

    // The run.
    bool IsInGame = false;
    game::Loot InGameLoot;
    game::LootUI InGameLootUI;
    int maxEnemyItemDropsForThisLevel = 0;
    int itemsGainedFromEnemiesThisLevel = 0;

    // Wired by content: what lies on the floor after a drop. Either may be left empty.
    const platform::Template* HealthPickUp = nullptr;
    const platform::Template* ItemDropVisual = nullptr;
    std::vector<platform::Ref<platform::Object>> HealthCurrentlyOnTheFloor;
    // Wired by content: the coin and gem particle counts by amount (ascending), the template of a chest's thrown
    // piece, and the in-game model of each item.
    std::vector<LootSpawnParameters> GoldParticlesThreshold, GemParticlesThreshold;
    const platform::Template* ChestDrop = nullptr;
    struct ItemInGameVisual {
        WeaponID Id = WeaponID::None;
        platform::Ref<platform::Object> Item;
        std::vector<platform::Ref<platform::Object>> EvolvedItems;
    };
    std::vector<ItemInGameVisual> WeaponVisObjects;
    /// The model of the first entry with that id; none when no entry has it.
    platform::Ref<platform::Object> FindVisObject(WeaponID id) const {
        for (const auto& visual : WeaponVisObjects)
            if (visual.Id == id) return visual.Item;
        return {};
    }
    std::vector<platform::Ref<platform::Object>> ItemsCurrentlyOnTheFloor;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One full roll (gold, item, material), credited and, during a run, gathered. Chances are whole percentages.
    Loot GetLoot(int goldDropChance, int MinGold, int MaxGold, int MinUpgradeAmount, int MaxUpgradeAmount,
                 int ItemDropChance, const std::optional<std::vector<DropTablePointer>>& Tables, int upgradeDropChance,
                 bool normalEnemyDrop, bool forceHeroMaterials);
    /// An item drops when the chance is at least the roll of 0..99; a normal enemy's passing roll counts toward the
    /// run's cap.
    ItemAndTier GetItemLoot(int ItemDropChance, const std::optional<std::vector<DropTablePointer>>& Tables,
                            bool normalEnemyDrop);
    std::optional<UpgradeAmount> GetUpgradeLoot(int UpgradeDropChance, int MinUpgradeMAterials, int MaxupgradeMaterials,
                                                bool forceHeroMaterials);
    /// A whole number from MinGold up to MaxGold - 1 (MinGold when they are equal).
    int GetGoldAmount(int MinGold, int MaxGold) const;

    Loot GetNormalEnemyLevelLoot(EnemyTypes type, int level);
    Loot GetBossEnemyLevelLoot(EnemyTypes type, int level);
    /// A boss on the player's newest story level: its own tables by level, counting toward the cap.
    Loot GetEnemyLoot(EnemyTypes type, int level);
    static int GetUpgradeMaterialsMin(const EnemyStats& stats, int level);
    static int GetUpgradeMaterialsMax(const EnemyStats& stats, int level);

    /// The death drop of an enemy: maybe a health pick-up, then the roll for its kind, with item visuals.
    Loot DropLoot(EnemyTypes enemyType, int level, const platform::Object& enemyTransform);
    /// A broken pot drops as a level-1 enemy of the kind `Pot`.
    Loot GetBreakableObjectLoot(const platform::Object& location);

    // The run's running loot.
    void StartGame();
    void EndGame();
    void SaveInGameLoot(const Loot& loot);
    void AddSavedLoot();
    void CompletedArenaLoot();
    void AddDailyLevelLootToEndScreen(const RewardWrapper& rewardWrapper);

private:
    platform::Routine LoadTables();
    const DropTable* FindTable(DropTableTiers tier) const;
    int ItemCapChance(int chance) const;
};

}  // namespace game
