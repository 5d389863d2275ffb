// The level builder's life cycle, the stage scene load and the generation of a level: trackers, enemy pools, one
// tile object per tile kind, the plan of every arena, and the opening of play once the pools are ready.

#include "levelruns/LevelManager.h"

#include <algorithm>

#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/stage/TileReferences.h"
#include "meta/events/EventsConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"
#include "platform/scene/Scene.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

// The run mode picks the table. Short and Long look up ActiveLevel, while Event ignores it and
// reads one fixed event. Without a GameManager the mode counts as Long. Null means that no record
// was found, so callers must check.
std::shared_ptr<LevelConfigData> LevelManager::CurrentLevel() const {
    auto run = GameManager::Instance();
    const GameModeType mode = run ? run->CurrentGameMode : GameModeType::Long;
    if (mode == GameModeType::Short) {
        auto daily = DailyLevelConfig::Instance();
        return daily ? daily->GetLevelData(ActiveLevel) : nullptr;
    }
    if (mode == GameModeType::Event) {
        auto events = EventsConfig::Instance();
        return events ? events->GetEventLevelData(EventsConfig::kPlayedEventId) : nullptr;
    }
    auto table = LevelConfig::Instance();
    return table ? table->GetLevelData(ActiveLevel) : nullptr;
}

bool LevelManager::StageContentOnDevice(const StageData& stage) const {
    // An undefined biome has no group to look up, so it counts as not on the device.
    if (stage.Biome() == game::Level::UNDEFINED) return false;
    auto group = LevelGroupSO::ReturnLevelGroup(stage.Biome(), propScriptableGroupList, false);
    return group && group->assetStatus.IsDownloaded();
}

bool LevelManager::InfiniteMode() const {
    auto level = CurrentLevel();
    return level && level->InfiniteMode;
}

// Derived from the tiles completed so far and not stored, so it moves on by itself as
// CountTilesCompleted grows. Without a level it is 1.
int LevelManager::CurrentStageInLevel() const {
    auto level = CurrentLevel();
    return level ? level->StageForTiles(CountTilesCompleted) : 1;
}

std::shared_ptr<StageData> LevelManager::CurrentStage() const {
    auto level = CurrentLevel();
    return level ? level->Stage(CurrentStageInLevel()) : nullptr;
}

// One generator for the whole process, created at first use. It is separate from the shared one
// that the combat rolls draw from.
platform::Random& LevelManager::random() {
    static platform::Random shared;
    return shared;
}

void LevelManager::SetLoadingBar(float value) {
    loadingBar_ = value;
    if (auto ui = UIManager::Instance()) ui->SetLoadingBar(value);
}

void LevelManager::OnCreate() {
    Only::OnCreate();
}

// Each subscription here has its counterpart in OnDisable. Add and remove them in pairs, or the
// events would still call a disabled manager.
void LevelManager::OnEnable() {
    UpdateArenaUI.Add(this, &LevelManager::UpdateArenaProgression);
    GameManager::OnGameEnd.Add(this, &LevelManager::CleanUp);
    platform::SceneManager::SceneLoaded().Add(this, &LevelManager::OnSceneLoaded);
}

void LevelManager::OnDisable() {
    UpdateArenaUI.Remove(this, &LevelManager::UpdateArenaProgression);
    GameManager::OnGameEnd.Remove(this, &LevelManager::CleanUp);
    platform::SceneManager::SceneLoaded().Remove(this, &LevelManager::OnSceneLoaded);
}

// Stops an opening routine left from the previous scene, which would otherwise go on to open play
// and switch screens in the new one.
void LevelManager::OnSceneLoaded(const std::string&) {
    // The notice comes before the load's own callback, which starts the next build.
    if (opening_) StopRoutine(opening_);
    opening_ = {};
}

void LevelManager::OnStart() {
    StartRoutine(WaitForPlayerData());
}

platform::Routine LevelManager::WaitForPlayerData() {
    // Each flag is looked at once, not waited for.
    if (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    auto table = LevelConfig::Instance();
    if (!table || !table->LevelonfigLoaded) co_await platform::NextFrame();
    ActiveLevel = 1;
}

// The name is taken by value because the routine outlives the call that started it, and with it a
// caller's temporary string.
platform::Routine LevelManager::LoadSceneAsync(std::string levelName) {
    HSDebug::Log("Loading Scene " + levelName);
    // The callback looks the manager up again when the load ends and captures nothing, so a load
    // that finishes after the manager is gone builds no level.
    auto load = platform::SceneManager::Load(levelName, [] {
        if (auto levels = LevelManager::Instance()) {
            platform::Log::Info("COMPLETED");
            levels->GenerateLevel();
        }
    });
    while (!load->done) {
        if (auto ui = UIManager::Instance()) ui->SetLoadingBar(load->progress);
        co_await platform::NextFrame();
    }
}

void LevelManager::GenerateLevel() {
    // Kept in a member so that the task lives on after this call returns.
    generation_ = GenerateLevel_Task();
}

platform::Task<void> LevelManager::GenerateLevel_Task() {
    HSDebug::Log("<color=green>Start Game Called</color>");
    ScreenConsole::Log("<color=green>Start Game Called</color>");
    // Runs before the build, since everything that follows fills the lists and pools anew.
    CleanUp();
    auto waiting = WaitForGenrationCompleteTask();
    co_await waiting;
    // Reached only when the build didn't throw. It doesn't mean that play is open: the opening
    // routine may still be waiting for the pools.
    hasGenerated = true;
    HSDebug::Log("<color=green>Level Has Generated</color>");
    HSDebug::Log("<color=green>---------------------------------------------</color>");
}

platform::Task<void> LevelManager::WaitForGenrationCompleteTask() {
    SetLoadingBar(0.45f);
    auto level = CurrentLevel();
    // Stops the build here, as the steps below use the level and its stage without checking again.
    if (!level) throw std::runtime_error(platform::Format("no level record for level {0}", ActiveLevel));
    auto stage = level->Stage(CurrentStageInLevel());
    if (!stage)
        throw std::runtime_error(platform::Format("level {0} has no stage {1}", ActiveLevel, CurrentStageInLevel()));
    // An infinite level gets its trackers from MaxArenas and not from its arena records: 20 gives
    // 21. Other levels get one for each arena of the stage.
    const int count = level->InfiniteMode ? level->MaxArenas + 1 : static_cast<int>(stage->ArenaDatas.size());
    arenaTrackerList = std::make_shared<std::vector<std::shared_ptr<ArenaTracker>>>();
    for (int i = 0; i < count; ++i) arenaTrackerList->push_back(std::make_shared<ArenaTracker>());
    // Only stages in this mode go on to pools, tiles and the opening of play; others end with
    // their trackers.
    if (stage->NewFlowMode) {
        auto flow = GenerateNewLevelFlowAsync();
        co_await flow;
    }
    if (Debugging(DebuggingOptions::LOADING_PROCESS))
        platform::Log::Info("<color=pink>Completed Wait for Generation Complete Task</color>");
}

platform::Task<void> LevelManager::GenerateNewLevelFlowAsync() {
    float bar = 0.5f;
    SetLoadingBar(bar);
    // Raised before the pools and tiles exist, so listeners can't count on either yet.
    GameManager::OnStageLoaded.Raise();
    SetLoadingBar(0.5f);
    auto run = GameManager::Instance();
    // The try-out level skips pools, tiles and arena plans and goes straight to the opening
    // routine.
    if (run && run->CharacterTestLevel) {
        opening_ = StartRoutine(WaitForDisableScreen());
        co_return;
    }
    auto level = CurrentLevel();
    // Neither record is tested here, because the awaiting task has already thrown if one is
    // missing.
    auto stage = level->Stage(CurrentStageInLevel());

    PoolParent = platform::Object::Create("Pool Parent");
    if (!PoolManager) PoolManager = PoolParent->Add<EnemyPoolManager>();

    // The kinds and tiles that any arena of any stage may need, and the largest number of one kind at once.
    std::vector<EnemyTypes> normalKinds, bossKinds;
    std::vector<PresetPropGroups> tiles;
    int poolSize = 0;
    // Goes through all stages and not just the current one, so that later stages find their
    // enemies and tiles ready.
    for (const auto& [key, each] : level->LevelStagesData) {
        if (!each) continue;
        for (const ArenaData& arena : each->ArenaDatas) {
            int duplicates = 0;
            std::vector<EnemyTypes> kinds;
            // An arena names its enemies in one of two ways, and the flat list wins when both are
            // present. That branch counts no duplicates, so only MaxDuplicateEnemyTypes speaks for
            // it.
            if (arena.ArenaEnemies) {
                kinds = *arena.ArenaEnemies;
            } else if (arena.EnemiesArena) {
                for (const auto& lineUp : *arena.EnemiesArena) {
                    // Counted afresh for each line-up: with A, A, B in one and A in the next, the
                    // result for A is 2, not 3.
                    std::map<EnemyTypes, int> perKind;
                    for (const auto& entry : lineUp) {
                        kinds.push_back(entry.EnemyType);
                        duplicates = std::max(duplicates, ++perKind[entry.EnemyType]);
                    }
                }
            }
            auto& into = arena.BossTile ? bossKinds : normalKinds;
            for (EnemyTypes kind : kinds) {
                // Keeps both lists free of repeats, and a kind already listed as normal isn't
                // added again as a boss.
                if (std::find(normalKinds.begin(), normalKinds.end(), kind) == normalKinds.end() &&
                    std::find(into.begin(), into.end(), kind) == into.end())
                    into.push_back(kind);
            }
            for (PresetPropGroups tile : arena.presetProp)
                if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
            // One size serves all normal pools: the largest of the configured and counted numbers.
            // A running 4, a configured 3 and a counted 2 leave it at 4.
            poolSize = std::max({poolSize, arena.MaxDuplicateEnemyTypes, duplicates});
        }
    }
    for (EnemyTypes kind : normalKinds) PoolManager->CreatePool(kind, poolSize);
    // Kinds found on boss tiles get a pool of one.
    for (EnemyTypes kind : bossKinds) PoolManager->CreatePool(kind, 1);

    auto anchor = platform::FindWithTag("Tiles");
    if (!anchor) throw std::runtime_error("the stage scene has no object tagged \"Tiles\"");
    tempRef = anchor->Get<TileReferences>();
    if (!tempRef) throw std::runtime_error("the object tagged \"Tiles\" has no TileReferences");
    auto tileParent = tempRef->PresetSpawnPoint.SpawnPoints;

    // One object per tile kind, however many arenas use it. They are created one after another,
    // and a missing or failed tile throws and ends the build before any arena is planned.
    for (PresetPropGroups kind : tiles) {
        if (Debugging(DebuggingOptions::PROPS)) HSDebug::Log("<color=black>Prop Spawn Async</color>");
        auto asset = GetAssetFromLevelGroupsSO(kind, *stage);
        if (!asset)
            throw std::runtime_error("no tile " + std::string(platform::json::EnumName(kind)) + " for this level");
        auto creating = asset->GetAsset_TASK(tileParent);
        platform::Ref<platform::Object> created = co_await creating;
        if (!created) throw std::runtime_error("tile " + std::string(platform::json::EnumName(kind)) + " failed");
        auto tile = created->Get<NewFlowPropSetReferences>();
        if (!tile) throw std::runtime_error("tile " + created->Name() + " has no NewFlowPropSetReferences");
        TilePool[kind] = tile;
    }

    const int n = static_cast<int>(stage->ArenaDatas.size());
    const bool infinite = level->InfiniteMode;
    for (int i = 0; i < n; ++i) {
        if (tempRef && tempRef->PresetSpawnPoint.SpawnPoints)
            waypointList.push_back(tempRef->PresetSpawnPoint.Waypoint);
        // Infinite levels get no arena plans in this loop, only waypoints and tracker numbers.
        if (!infinite) HandleArenaData(stage->ArenaDatas[i], tempRef, i);
        if (Debugging(DebuggingOptions::TASKS)) {
            platform::Log::Info(platform::Format("Completed Task {0}", i));
            platform::Log::Info(platform::Format("Added {0} {1} to List", i, i));
        }
        // Arena numbers start at 1. The bound matters because the trackers of an infinite level
        // are counted from MaxArenas and may be fewer than the stage's arenas.
        if (i < static_cast<int>(arenaTrackerList->size())) (*arenaTrackerList)[i]->ArenaNumber = i + 1;
        if (i == 0 && Debugging(DebuggingOptions::EVENTS)) HSDebug::Log("<color=blue>START FIRST LEVEL LOOP</color>");
        // The loop moves the bar from 0.5 to 0.8 in equal steps: six arenas add 0.05 each. With no
        // arenas the body doesn't run, so nothing is divided by zero.
        bar += 0.3f / static_cast<float>(n);
        SetLoadingBar(bar);
    }
    if (Debugging(DebuggingOptions::EVENTS)) HSDebug::Log("Call ActivateEnemiesFallBack()");
    SetLoadingBar(0.98f);
    // The handle is kept so that OnSceneLoaded can stop the routine if another scene arrives
    // first.
    opening_ = StartRoutine(WaitForDisableScreen());
    // Adds to the counter and doesn't set it, so it must stand at zero before a build for the
    // total to be this level's own.
    for (const auto& tracker : *arenaTrackerList)
        if (tracker && tracker->TypeOfTile == TileType::Combat) ++CountCombatArenas;
}

std::shared_ptr<BrindlecoveLevelAssetAddressableSO> LevelManager::GetAssetFromLevelGroupsSO(PresetPropGroups tile,
                                                                                            const StageData& stage) {
    auto level = CurrentLevel();
    // The biome comes from stage 1 even when another stage is passed in. The given stage matters
    // only for Short runs, which find their group by its scene name.
    auto first = level ? level->Stage(1) : nullptr;
    const Level biome = first ? first->Biome() : Level::UNDEFINED;
    const bool logs = Debugging(DebuggingOptions::PROPS);
    if (logs)
        HSDebug::Log(platform::Format("<color=red>ARENA {0} ACTIVE LEVEL = {1}</color>",
                                      platform::json::EnumName(biome), ActiveLevel));
    auto run = GameManager::Instance();
    std::shared_ptr<LevelGroupSO> group =
        run && run->CurrentGameMode == GameModeType::Short
            ? LevelGroupSO::ReturnLevelGroupBySceneName(stage.SceneName, propScriptableGroupList, logs)
            : LevelGroupSO::ReturnLevelGroup(biome, propScriptableGroupList, logs);
    if (!group) throw std::runtime_error("no level content group for this level's biome");
    // A missing group throws above, while a tile missing from the group is left to the caller,
    // which tests the result.
    return group->GetPropBySearch(tile, logs);
}

platform::Routine LevelManager::WaitForDisableScreen() {
    co_await platform::Seconds(0.3f);
    auto run = GameManager::Instance();
    const bool tryOut = run && run->CharacterTestLevel;
    // The try-out level builds no pools: it does not wait for them and opens no arena.
    if (!tryOut) {
        auto ready = [this] { return !PoolManager || PoolManager->PoolsCreated(); };
        // Holds the opening until every pool is created, so the first arena can draw its enemies.
        // Without a pool manager there is nothing to wait for.
        co_await platform::Until(ready);
    }
    platform::Log::Error("Completed poolcreation");
    ActivateEnemiesFallBack(0);
    UpdateArenaProgression();
    // Set only after the pools are ready and the first arena has been activated.
    if (!tryOut) LevelInProgress = true;
    if (auto ui = UIManager::Instance()) {
        ui->DisableLoadingScreen();
        if (tryOut)
            ui->EnableInGameUITestLevel();
        else
            ui->EnableInGameUI();
    }
    co_await platform::Seconds(0.5f);
    auto talents = TalentConfig::Instance();
    // Looked up again after the half-second wait, since the manager found before it may be gone by
    // now.
    auto ui = UIManager::Instance();
    if (!ui) co_return;
    // The talent's free perk belongs to the start of a run: once a tile is completed, opening a
    // level doesn't offer it again.
    if (talents && talents->GetPlayerTalentBoost(TalentIds::StartPerk) > 0 && CountTilesCompleted == 0)
        ui->EnablePerkScreen();
    ui->EnablePlaystyleScreen();
}

void LevelManager::CreateOrcPool() {
    // Attaches the manager to this object when none exists yet; one made by level generation is
    // reused.
    if (!PoolManager) PoolManager = Owner().Add<EnemyPoolManager>();
    PoolManager->CreatePool(EnemyTypes::Viking, 5);
}

void LevelManager::Getorc() {
    // Needs a pool manager, from CreateOrcPool or a level build, and does nothing without one. If
    // the pool hands out no enemy, the log line just lacks a name.
    if (!PoolManager) return;
    auto orc = PoolManager->GetEnemy(EnemyTypes::Viking, 3, {1, 1, 1});
    HSDebug::Log("Got Orc" + (orc ? orc->Owner().Name() : std::string()));
}

}  // namespace game
