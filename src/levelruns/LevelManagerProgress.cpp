// Arena progression: opening an arena (tiles swapped, enemies out of the pools), noticing a cleared arena, the
// counters the interface and the saved run show, the recording of a completed level and the clean-up.

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "economy/chests/Chest.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

bool TryOutLevel() {
    auto run = GameManager::Instance();
    return run && run->CharacterTestLevel;
}

// Either half of a tile may be missing; the other is still switched.
void ShowTile(const ArenaTracker& tracker, bool shown) {
    const auto& tile = tracker.ArenaPropsetTracker;
    if (!tile) return;
    if (tile->Geometry) tile->Geometry->SetActive(shown);
    if (tile->NonGeometry) tile->NonGeometry->SetActive(shown);
}

}  // namespace

// Null also covers the time before a build, after CleanUp, and a counter that has run past the
// last tile, so callers have to check the result.
std::shared_ptr<ArenaTracker> LevelManager::ActiveTile() const {
    if (!arenaTrackerList || CountTilesCompleted < 0 ||
        CountTilesCompleted >= static_cast<int>(arenaTrackerList->size()))
        return nullptr;
    return (*arenaTrackerList)[CountTilesCompleted];
}

// Hands out the live list, not a copy. In infinite mode OnFixedUpdate adds and erases entries in
// it, so pointers to single entries must not be kept from one step to the next. Null means that
// the tile now played has no enemy list.
std::vector<EnemyObject>* LevelManager::CurrentEnemyList() {
    if (InfiniteMode()) return &ActiveEnemyTracker;
    auto tile = ActiveTile();
    if (!tile || !tile->ArenaEnemyTracker) return nullptr;
    return &*tile->ArenaEnemyTracker;
}

// A number outside the list is ignored. Enemies and chest are switched off separately from the
// tile's geometry, and the enemy entries keep their references afterwards.
void LevelManager::CloseArena(int arenaNumber) {
    if (!arenaTrackerList || arenaNumber < 0 || arenaNumber >= static_cast<int>(arenaTrackerList->size())) return;
    const auto& tracker = (*arenaTrackerList)[arenaNumber];
    if (!tracker) return;
    if (tracker->TypeOfTile == TileType::Combat && tracker->ArenaEnemyTracker) {
        for (EnemyObject& entry : *tracker->ArenaEnemyTracker)
            if (entry.EnemyActivate) entry.EnemyActivate->DeActivateEnemy();
    }
    if (tracker->TypeOfTile == TileType::Chest) {
        auto chest = ArenaWithChestList.find(arenaNumber);
        if (chest != ArenaWithChestList.end() && chest->second) chest->second->Owner().SetActive(false);
    }
    ShowTile(*tracker, false);
}

void LevelManager::ActivateEnemiesFallBack(int arenaNumber) {
    if (TryOutLevel()) return;
    // Infinite levels branch off before the range and repeat checks below; there OnFixedUpdate
    // calls this once for each combat wave it starts.
    if (InfiniteMode()) {
        ActivateEnemiesFallBackInfMode(arenaNumber);
        return;
    }
    if (Debugging(DebuggingOptions::ENEMY_SPAWN)) HSDebug::Log("CALLED");
    const int n = arenaNumber;
    if (!arenaTrackerList || n < 0 || n >= static_cast<int>(arenaTrackerList->size()) || !(*arenaTrackerList)[n])
        return;
    // A gate's trigger fires at every physics step the hero stands in it: the arena opened last stays as it is.
    if (n == lastOpenedArena_) return;
    // Recorded only after the number has proved valid, so a rejected call does not block a later
    // one. Without this memory, each repeated trigger would take another set of copies from the
    // pool.
    lastOpenedArena_ = n;
    if (Debugging(DebuggingOptions::ENEMY_SPAWN)) {
        HSDebug::Log("Enabling Levels and Enemies");
        ScreenConsole::Log("Enabling Levels and Enemies");
    }
    auto& tracker = *(*arenaTrackerList)[n];
    // The enemies of the arena before are deactivated before new ones are requested, because the
    // pool can run out of copies of a kind. Swapping the two steps could leave the new arena short
    // of enemies.
    if (n > 0 && (*arenaTrackerList)[n - 1]) {
        auto& previous = *(*arenaTrackerList)[n - 1];
        if (previous.TypeOfTile == TileType::Combat && previous.ArenaEnemyTracker) {
            for (EnemyObject& entry : *previous.ArenaEnemyTracker)
                if (entry.EnemyActivate) entry.EnemyActivate->DeActivateEnemy();
        }
    }
    if (tracker.TypeOfTile == TileType::Combat && tracker.ArenaEnemyTracker && PoolManager) {
        for (EnemyObject& entry : *tracker.ArenaEnemyTracker) {
            auto copy = PoolManager->GetEnemy(entry.Type, entry.Level, entry.position);
            // The plan entry itself is filled in, so the progress check can later read the death
            // flag through it. When the pool has no copy, both references are emptied; such an
            // entry does not keep the arena from counting as cleared.
            entry.EnemyActivate = copy;
            entry.EnemyScript = copy ? copy->EnemyScript : platform::Ref<Enemy>{};
            entry.WayPoint = {};
            if (copy) copy->ActivateEnemy();
        }
    }
    // The old tile and its chest are hidden only now, with the new enemies already in place, and
    // the new tile is shown directly afterwards.
    if (n > 0 && (*arenaTrackerList)[n - 1]) {
        auto& previous = *(*arenaTrackerList)[n - 1];
        if (previous.TypeOfTile == TileType::Chest) {
            auto chest = ArenaWithChestList.find(n - 1);
            if (chest != ArenaWithChestList.end() && chest->second) chest->second->Owner().SetActive(false);
        }
        ShowTile(previous, false);
    }
    ShowTile(tracker, true);
    if (tracker.TypeOfTile == TileType::Chest) {
        auto chest = ArenaWithChestList.find(n);
        if (chest != ArenaWithChestList.end() && chest->second) chest->second->Owner().SetActive(true);
    }
}

// Checks the tile now played and reports it if it is cleared. The counters are refreshed for chest
// tiles and uncleared arenas too; the exceptions are a try-out level, a missing tile and a finish
// that is held back.
void LevelManager::UpdateArenaProgression() {
    if (TryOutLevel()) return;
    const int reached = CompletedCombatArenasBeforeLoading;
    auto tile = ActiveTile();
    // With no tracker for the tile now played (after the last one, or before a build) the update finishes and
    // reports nothing.
    if (!tile) return;
    if (tile->TypeOfTile == TileType::Combat) {
        // Cleared until a living enemy is found, so an arena with an empty or missing enemy list
        // counts as cleared.
        bool cleared = true;
        if (tile->ArenaEnemyTracker) {
            for (const EnemyObject& entry : *tile->ArenaEnemyTracker)
                if (entry.EnemyScript && !entry.EnemyScript->Dead) cleared = false;
        }
        auto run = GameManager::Instance();
        // If the hero is down when the last enemy dies, the finish is held: no reward step, no
        // report and no new counters. The flag is worked out anew on each check of a combat tile,
        // and FinishHeldArena picks it up.
        arenaFinishHeld_ = cleared && run && run->HeroDown();
        if (arenaFinishHeld_) return;
        if (cleared) {
            if (!InfiniteMode() && run) run->FinishedArena();
            auto talents = TalentConfig::Instance();
            const int talentLevel = talents ? talents->GetTotalTalentLevel() : 0;
            const int health = run ? static_cast<int>(run->MaxHealthBase()) : 0;
            const int damage = run ? static_cast<int>(run->DamageBase()) : 0;
            auto level = CurrentLevel();
            const int number = level ? level->LevelNumber : 0;
            if (run && run->CurrentGameMode == GameModeType::Short) {
                AnalyticsManager::SendCompleteArenaEventDaily(number, reached, talentLevel, health, damage,
                                                              ProfileManager::m_Coins(), ProfileManager::DaysLoggedIn(),
                                                              level ? level->BiomeName() : std::string(),
                                                              ProfileManager::m_CampaignStage());
            } else {
                // An infinite level reports the wave worked out from the kills, other levels the
                // number read at the start of this method.
                AnalyticsManager::SendCompleteArenaEvent(number, InfiniteMode() ? GetArenasCompleted() : reached,
                                                         talentLevel, health, damage, ProfileManager::m_Coins());
            }
        }
    }
    PreviousArenaCount = reached;
    RefreshArenaCounts();
}

void LevelManager::FinishHeldArena() {
    if (!arenaFinishHeld_) return;
    // Lowered before the check is repeated, because that check may raise it again if the hero is
    // still down.
    arenaFinishHeld_ = false;
    UpdateArenaProgression();
}

void LevelManager::RefreshArenaCounts() {
    int count = 0;
    if (arenaTrackerList) {
        // The tile now played is included. With the tiles Combat, Chest, Combat and
        // CountTilesCompleted at 2, the count is 2; at 1 it is 1.
        for (int i = 0; i < static_cast<int>(arenaTrackerList->size()) && i <= CountTilesCompleted; ++i) {
            const auto& tracker = (*arenaTrackerList)[i];
            if (tracker && tracker->TypeOfTile == TileType::Combat) ++count;
        }
    }
    if (auto run = GameManager::Instance()) {
        // Only the text differs in infinite mode, where it shows finished waves out of all waves
        // with enemies. DisplayCurrentArenas and the saved run use the tile count in both modes.
        const int done = InfiniteMode() ? GetArenasCompletedVisualEnd() : count;
        const int total = InfiniteMode() ? GetMaxArenasInfinite() : CountCombatArenas;
        run->ArenaCompletion = std::to_string(done) + "/" + std::to_string(total);
    }
    DisplayCurrentArenas = count;
    // The bar is updated after ArenaCompletion and DisplayCurrentArenas are set, so both already
    // hold the new values when it is called.
    if (auto run = GameManager::Instance()) run->UpdateArenaBar();
    if (Debugging(DebuggingOptions::SAVING)) {
        platform::Log::Info("CountCompletedCombatArenas: " + std::to_string(count));
        platform::Log::Info("CompletedCombatArenasBeforeLoading: " +
                            std::to_string(CompletedCombatArenasBeforeLoading));
    }
    if (ProfileManager::PlayerPersistence) {
        auto& saved = ProfileManager::PlayerPersistence->SavedArenaProgress();
        saved.SetSavedDisplayedMaxArenas(CountCombatArenas);
        saved.SetSavedDisplayedArenasDone(count);
        if (Debugging(DebuggingOptions::SAVING))
            platform::Log::Info("SavedDisplayArenasdone: " + std::to_string(count));
    }
    // Lowered at the very end, after the counts have been handed to the saved run, and also when
    // there is no saved run to write to.
    waitForProgressSaveLoad = false;
}

// Adds up all stages of the level, not just the current one. Chest and other event tiles are left
// out, in line with the wave counters that skip empty waves: 8 combat, 1 boss and 1 chest arena
// give 9.
int LevelManager::GetMaxArenasInfinite() const {
    auto level = CurrentLevel();
    int count = 0;
    if (!level) return 0;
    for (const auto& [key, stage] : level->LevelStagesData) {
        if (!stage) continue;
        for (const ArenaData& arena : stage->ArenaDatas)
            if (arena.tileType == TileType::Combat || arena.tileType == TileType::Boss) ++count;
    }
    return count;
}

// Short runs are recorded with the daily levels, all other modes as a campaign stage. Without a
// level nothing is recorded, but the dispersed enemies are still destroyed.
void LevelManager::CompleteLevelStage() {
    auto run = GameManager::Instance();
    auto level = CurrentLevel();
    if (level) {
        if (run && run->CurrentGameMode == GameModeType::Short) {
            if (ProfileManager::PlayerPersistence)
                ProfileManager::PlayerPersistence->SavedDailyLevels().CompleteDailyLevel(level->LevelNumber);
        } else {
            ProfileManager::CompleteCampaignStage(level->LevelNumber, false);
        }
    }
    // The owning objects are destroyed while the list keeps its entries; CleanUp empties the list.
    for (const auto& enemy : RandomlyDispersedEnemyList)
        if (enemy) platform::Destroy(platform::Ref<platform::Object>(&enemy->Owner()));
}

// Adds to the list without clearing it, so a second call before CleanUp would enter each waypoint
// twice.
void LevelManager::GetTutorialGates() {
    for (const auto& waypoint : platform::FindAllWithTag("WayPoint")) waypointList.push_back(waypoint);
}

// Returns the run state to its starting values so that the next level can be built on the same
// manager. New per-run state has to be reset here as well, or it carries over into the next run.
void LevelManager::CleanUp() {
    if (Debugging(DebuggingOptions::EVENTS)) {
        HSDebug::Log("Clean Up Data");
        ScreenConsole::Log("Clean Up Data");
    }
    enemyList.clear();
    RandomlyDispersedEnemyList.clear();
    waypointList.clear();
    ArenaWithChestList.clear();
    // Without the tile list, OnFixedUpdate, ActiveTile and the methods that open and close arenas
    // return early until a new one is built.
    arenaTrackerList.reset();
    PreviousArenaCount = 0;
    CountTilesCompleted = 0;
    CountCombatArenas = 0;
    TilePool.clear();
    WaveTimer = 0;
    ActiveEnemyTracker.clear();
    EnemiesToSpawn.clear();
    pausespawning = false;
    _eventInprogress = false;
    LevelInProgress = false;
    EnemiesKilled = 0;
    ArenaEnemyAmountTracker.clear();
    // Gives a new infinite run about 4 seconds before an empty court can bring the next wave
    // forward.
    ForcedTimerSkipSafetyTimer = 4;
    // Outside events, OnFixedUpdate leaves the camera alone for about the first 10 seconds of the
    // run.
    FurthestCamLocTimer = 10;
    RangedSpawnPointList.clear();
    MelleeSpawnPointList.clear();
    // No arena has this number, so the next run can open arena 0 even if that was the last one
    // opened.
    lastOpenedArena_ = -1;
    arenaFinishHeld_ = false;
    // The pool is cleared before its parent object is destroyed, and the lists that refer to its
    // copies were emptied above. Resetting both references makes a second call skip this block.
    if (PoolManager) {
        PoolManager->Clear();
        if (PoolParent) platform::Destroy(PoolParent);
        PoolManager = {};
        PoolParent = {};
    }
}

}  // namespace game
