#pragma once
// The level builder: turns a level record into a playable level on the stage scene of its biome and holds the
// state of the run's arenas. Every arena is a prop-set tile placed on one spot of the stage; entering the next
// arena hides the previous tile and shows the next one, and takes the arena's planned enemies out of the pools.
//
// The bodies live in one file per topic: LevelManager.cpp (life cycle, scene load, generation), LevelManagerArenas
// .cpp (arena contents), LevelManagerProgress.cpp (arena progression, level end and clean-up), LevelManagerInfinite
// .cpp (the waves of an infinite level, which is played on one tile instead of a row of arenas).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyTypes.h"
#include "economy/chests/ChestTypes.h"
#include "foundation/Singleton.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/EnemyObject.h"
#include "levelruns/levels/ArenaData.h"
#include "levelruns/levels/Level.h"
#include "levelruns/levels/LevelConfigData.h"
#include "levelruns/levels/PresetPropGroups.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

class BrindlecoveLevelAssetAddressableSO;
class Chest;
class Enemy;
class EnemyAddressableSO;
class EnemyPoolManager;
class LevelEventsController;
class LevelGroupSO;
class NewFlowPropSetReferences;
class TileReferences;

/// A chest template by chest type (editor table).
struct ChestPrefab {
    ChestTypes ChestType = ChestTypes{};
    const platform::Template* ChestObject = nullptr;
};

/// A trader template by trader type (editor table).
struct FairyPrefab {
    FairyType ChestType = FairyType::Roulette;
    const platform::Template* ChestObject = nullptr;
};

class LevelManager : public Singleton::Only<LevelManager> {
public:
    using EnemyObject = game::EnemyObject;

    /// Bit flags: each turns on a group of log lines.
    enum class DebuggingOptions : std::uint32_t {
        NONE = 0,
        GENERAL = 1,
        CONFIG = 2,
        TASKS = 4,
        SPECIFIC = 8,
        POINT_VALUES = 16,
        ENEMY_SPAWN = 32,
        PROPS = 64,
        SCENE_LOADING = 128,
        LOADING_PROCESS = 256,
        EVENTS = 512,
        ANALYTICS = 1024,
        SAVING = 2048,
    };

    // ---- Fields ------------------------------------------------------------------------------------------------
    /// Wired by content: log switches (DebuggingOptions bits).
    std::uint32_t debuggingOptions = 0;
    /// The number of the level being played or selected.
    int ActiveLevel = 0;
    int LastlevelStarted = 0;
    std::vector<platform::Ref<Enemy>> RandomlyDispersedEnemyList;
    /// The chest placed in each chest arena, by arena number.
    std::map<int, platform::Ref<Chest>> ArenaWithChestList;
    /// Raised by every dying enemy not called up by a boss.
    platform::Event<> UpdateArenaUI;
    int PreviousArenaCount = 0;
    /// Tiles finished in this run; the index of the tile now played.
    int CountTilesCompleted = 0;
    int CompletedCombatArenasBeforeLoading = 0;
    int CountCombatArenas = 0;
    int DisplayCurrentArenas = 0;
    bool waitForProgressSaveLoad = false;
    /// The one scene object made for each prop-set tile of the build.
    std::map<PresetPropGroups, platform::Ref<NewFlowPropSetReferences>> TilePool;
    platform::Ref<platform::Object> PoolParent;
    platform::Ref<EnemyPoolManager> PoolManager;
    std::map<int, int> ArenaEnemyAmountTracker;
    int EnemiesKilled = 0;
    float WaveTimer = 0;
    std::vector<EnemyObject> ActiveEnemyTracker;
    std::vector<EnemyObject> EnemiesToSpawn;
    bool pausespawning = false;
    glm::vec3 LongRangCamDefaultPos{0, -1, 120};
    glm::vec3 MiddlePos{-2, -1, 40};
    /// Play has started.
    bool LevelInProgress = false;
    float ForcedTimerSkipSafetyTimer = 4;
    float FurthestCamLocTimer = 10;
    platform::Ref<TileReferences> tempRef;
    std::vector<platform::Ref<platform::Object>> RangedSpawnPointList;
    std::vector<platform::Ref<platform::Object>> MelleeSpawnPointList;

    // Wired by content.
    std::vector<std::shared_ptr<LevelGroupSO>> propScriptableGroupList;
    std::vector<std::shared_ptr<EnemyAddressableSO>> enemyAssetArray;
    std::vector<FairyPrefab> FairyPrefabs;
    std::vector<ChestPrefab> ChestPrefabs;

    // ---- Properties --------------------------------------------------------------------------------------------
    /// The running level's record: the daily level numbered ActiveLevel in a daily run, the timed event's level in
    /// an event run, otherwise the story level numbered ActiveLevel; none when the table lacks it.
    std::shared_ptr<LevelConfigData> CurrentLevel() const;
    bool InfiniteMode() const;
    /// The stage key in use: 1 unless infinite.
    int CurrentStageInLevel() const;
    /// The current stage of the running level; none without a level or stage.
    std::shared_ptr<StageData> CurrentStage() const;
    bool HasGenerated() const { return hasGenerated; }
    /// A generation has started and not ended.
    bool Generating() const { return generation_.Share() && !generation_.IsCompleted(); }
    /// One tracker per arena of the build; none before a build and after the clean-up.
    std::shared_ptr<std::vector<std::shared_ptr<ArenaTracker>>>& ArenaTrackerList() { return arenaTrackerList; }
    std::vector<platform::Ref<Enemy>>& EnemyList() { return enemyList; }
    std::vector<platform::Ref<platform::Object>>& WaypointList() { return waypointList; }
    const std::vector<std::shared_ptr<LevelGroupSO>>& PropScriptableGroupList() const {
        return propScriptableGroupList;
    }
    const std::vector<std::shared_ptr<EnemyAddressableSO>>& EnemyAssetArray() const { return enemyAssetArray; }
    /// True when the content group of the stage's biome is on the device (a night biome's is its day biome's).
    bool StageContentOnDevice(const StageData& stage) const;
    /// The tracker of the tile now played; none after the last.
    std::shared_ptr<ArenaTracker> ActiveTile() const;
    /// The enemies in play: the current arena's list; none past the last tracker, without trackers, or on a tile
    /// that has no list.
    std::vector<EnemyObject>* CurrentEnemyList();

    // ---- Life cycle and generation (LevelManager.cpp) ----------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// Loads the stage scene and then generates the level; the starter runs it on its own component.
    platform::Routine LoadSceneAsync(std::string levelName);
    /// Starts the generation directly.
    void GenerateLevel();
    void GatherLevelData() { ActiveLevel = 1; }
    void CreateOrcPool();
    void Getorc();
    void AssignGroups() {}
    void AssignEnemies() {}
    /// The content asset of a tile kind for the running level's biome (or, in a daily run, its scene).
    std::shared_ptr<BrindlecoveLevelAssetAddressableSO> GetAssetFromLevelGroupsSO(PresetPropGroups tile,
                                                                                  const StageData& stage);

    // ---- Arena contents (LevelManagerArenas.cpp) ---------------------------------------------------------------
    void HandleArenaData(const ArenaData& data, platform::Ref<TileReferences> SpawnParent, int ArenaNumber);
    void HandlePresetData(const ArenaData& data, platform::Ref<TileReferences> tileRef, int ArenaNumber,
                          const StageData* stageData);
    EnemyObject SpawnArenaEnemy(std::shared_ptr<EnemyAddressableSO> EnemyToSpawn,
                                platform::Ref<platform::Object> SpawnPosRanged,
                                platform::Ref<platform::Object> SpawnPosMelee, int level,
                                platform::Ref<platform::Object> BossSpawnPoss);
    void ApplyEnemyToTracker(int ArenaNumber, const EnemyObject& SpawnedEnemy, const ArenaData& data);
    void SpawnChest(platform::Ref<platform::Object> SpawnPos, int arenaNumber);
    std::shared_ptr<EnemyAddressableSO> GetEnemyObject(EnemyTypes type) const;
    const platform::Template* GetChestObject(ChestTypes type) const;
    const platform::Template* GetFairyObject(FairyType value) const;
    /// The first active object under `root` (the root included, depth first) whose tag is `tag`; none if absent.
    static platform::Ref<platform::Object> FindWithTag(platform::Ref<platform::Object> root, std::string_view tag);
    /// The first direct child of `parent` whose tag is `tag`; none if absent.
    static platform::Ref<platform::Object> FindChildWithTag(platform::Ref<platform::Object> parent,
                                                            std::string_view tag);
    static std::vector<platform::Ref<platform::Object>> GetAllChildren(platform::Ref<platform::Object> SpawnParent);
    /// `count` distinct whole numbers in [min, max), in random order; throws std::out_of_range when impossible.
    std::vector<int> GenerateRandom(int count, int min, int max);
    /// The point bounds of the enemies: lower from the kinds and the lowest value, upper from the highest.
    static void GetLowerUpperBound(int minIndividual, int maxIndividual, const std::vector<EnemyTypes>& kinds,
                                   int& lowerBound, int& upperBound);
    /// `count` point values in [lower, upper] that share out the total, ascending.
    static std::vector<int> GetRandomNumberArray(int pointTotal, int count, int lower, int upper);
    static int RoundOff(int i, int increaseValue);
    /// The level of a kind for a point value.
    static int PointLevel(EnemyTypes kind, int value);
    void SpawnRandomEnemy(platform::Ref<platform::Object> SpawnPos);
    static std::vector<int> getNumbers(int count, int total, const std::vector<EnemyTypes>& possibleEnemies);

    // ---- Arena progression, level end and clean-up (LevelManagerProgress.cpp) ---------------------------------
    /// Opens arena n: returns the previous arena's enemies, takes this one's from the pools, swaps the tiles.
    void ActivateEnemiesFallBack(int arenaNumber);
    /// The arena-progress update: finishes a cleared combat arena and refreshes the counters and the arena bar.
    /// An arena cleared while the hero is down is held until the revive brings him back.
    void UpdateArenaProgression();
    /// The revive's part: finishes the arena that was held.
    void FinishHeldArena();
    /// Recounts the arena in play (the combat tiles up to the tile at CountTilesCompleted) for the arena bar, the
    /// end screen's line and the saved run. A resumed run's earlier arenas are among those tiles, since the resume
    /// restores CountTilesCompleted, so they are never added again.
    void RefreshArenaCounts();
    /// Returns arena n's enemies to the pools and hides its tile (and its chest).
    void CloseArena(int arenaNumber);
    int GetArenasCompleted() const;
    int GetArenasCompletedVisual() const;
    int GetArenasCompletedVisualEnd() const;
    int GetMaxArenasInfinite() const;
    /// Records the level as completed; called when the victory screen opens.
    void CompleteLevelStage();
    // ---- Infinite-mode waves (LevelManagerInfinite.cpp) ---------------------------------------------------------
    /// Seconds of wave time between two waves.
    static constexpr float kWaveSeconds = 15;
    /// Runs the waves of an infinite level at every physics step.
    void OnFixedUpdate() override;
    /// Opens wave n: plans it on the wave tile and queues its enemies.
    void ActivateEnemiesFallBackInfMode(int arenaNumber);
    /// The current stage's arena with that number, else the highest-numbered one below it, else an empty record.
    ArenaData GetArenaDataInfinite(int ArenaNumber) const;
    /// The most enemies out at once: the stage's cap when above 0, otherwise 10.
    int maxEnemies() const;
    bool eventInProgress() const { return _eventInprogress; }
    /// True pauses the waves for an event; false resumes them and puts the long-range camera back at rest.
    void SeteventInProgress(bool value);
    /// Ends the running event wave of an infinite level: its tile events are reversed and the waves resume.
    void StopEvent();
    /// The wave tile's camera point farthest from the hero; the rest position when there is none farther than 0.
    glm::vec3 GetFurthestCamFocus() const;
    /// Counts an enemy down that no boss called up; in an event played as waves, a wave whose enemies are all down
    /// raises the event's best run at once, so a run that ends in a fall keeps the waves it cleared.
    void CountKill();
    void GetTutorialGates();
    void OnEndGame() { hasGenerated = false; }
    /// Discards the build.
    void CleanUp();

    /// The builder's shared generator.
    static platform::Random& random();

    /// True when the flag is set in debuggingOptions.
    bool Debugging(DebuggingOptions flag) const { return (debuggingOptions & static_cast<std::uint32_t>(flag)) != 0; }

    // Visible to tests: the steps of a build.
    platform::Task<void> GenerateLevel_Task();
    platform::Task<void> WaitForGenrationCompleteTask();
    platform::Task<void> GenerateNewLevelFlowAsync();
    platform::Routine WaitForDisableScreen();

private:
    platform::Routine WaitForPlayerData();
    void OnSceneLoaded(const std::string& sceneName);
    void PlanFromPresets(const ArenaData& data, int ArenaNumber, int pointTotal, int minValue, int maxValue,
                         const std::vector<platform::Ref<platform::Object>>& bossPoints);
    void PlanFromBudget(const ArenaData& data, int ArenaNumber, int pointTotal, int minValue, int maxValue,
                        const std::vector<platform::Ref<platform::Object>>& bossPoints);
    EnemyObject PlanEnemy(EnemyTypes kind, platform::Ref<platform::Object> SpawnPosRanged,
                          platform::Ref<platform::Object> SpawnPosMelee, int level,
                          platform::Ref<platform::Object> BossSpawnPoss);
    platform::Ref<platform::Object> DrawBossPoint(const std::vector<platform::Ref<platform::Object>>& bossPoints);
    void SetLoadingBar(float value);
    /// The tile every wave is fought on: tracker 0's.
    std::shared_ptr<ArenaTracker> WaveTile() const;
    platform::Ref<LevelEventsController> WaveEvents() const;
    /// Enemies out that no boss called up.
    int EnemiesOutNotFromBoss() const;
    /// Sends waiting plans out, from the front, while the court has room; a boss waits for an empty court.
    void SendOutWaiting();
    /// A wave count of 0 or less reads 0 (and is logged when several waves are recorded).
    int WaveCountOrZero(int result) const;

    std::shared_ptr<std::vector<std::shared_ptr<ArenaTracker>>> arenaTrackerList;
    std::vector<platform::Ref<Enemy>> enemyList;
    std::vector<platform::Ref<platform::Object>> waypointList;
    bool hasGenerated = false;
    platform::Task<void> generation_;
    // The opening of play of the current build. It ends when another scene loads: a run left before its arena
    // opened must not open its screens over the menu, or under the next run's loading screen.
    platform::RoutineHandle opening_;
    bool _eventInprogress = false;
    float loadingBar_ = 0;
    // The arena that ActivateEnemiesFallBack opened last (-1: none since the clean-up); a gate that fires at
    // every physics step would otherwise take a full set of enemies each time.
    int lastOpenedArena_ = -1;
    bool arenaFinishHeld_ = false;
};

}  // namespace game
