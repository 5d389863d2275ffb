// The waves of an infinite level: one tile, a wave every 15 seconds of wave time (sooner when everything out is
// dying), enemies sent out from a waiting list under the stage's cap, event waves that pause the run until their
// chest or trader ends them, and the boss of the last wave whose death wins the level.

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/stage/LevelEventsController.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "meta/events/EventsConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Without a loaded EnemyConfig this answers false, so every kind is then handled as an ordinary
// enemy.
bool IsBoss(EnemyTypes kind) {
    auto table = EnemyConfig::Instance();
    return table && table->GetEnemyStats(kind).Boss;
}

// An entry whose script is gone counts as not spawned by a boss. It takes up room under the cap
// until the death pass in OnFixedUpdate drops it.
bool SpawnedByBoss(const EnemyObject& entry) {
    return entry.EnemyScript && entry.EnemyScript->SpawnedByBoss;
}

}  // namespace

// All waves of an infinite level play on the first tile of the list, whatever the wave number. The
// result is null before the list is built and after CleanUp.
std::shared_ptr<ArenaTracker> LevelManager::WaveTile() const {
    if (!arenaTrackerList || arenaTrackerList->empty()) return nullptr;
    return arenaTrackerList->front();
}

platform::Ref<LevelEventsController> LevelManager::WaveEvents() const {
    auto tile = WaveTile();
    if (!tile || !tile->ArenaPropsetTracker) return {};
    return tile->ArenaPropsetTracker->LevelEventsController;
}

// A stage that is missing or has a cap of 0 or less gives 10, so the cap is always at least 1 and
// waiting enemies can go out.
int LevelManager::maxEnemies() const {
    auto stage = CurrentStage();
    return stage && stage->MaxEnemiesAliveAtOnce > 0 ? stage->MaxEnemiesAliveAtOnce : 10;
}

// Both flags move together: pausespawning holds back new waves and _eventInprogress stops the wave
// clock. Ending the event also puts the camera back at its default place, because OnFixedUpdate
// pins it to MiddlePos during the event.
void LevelManager::SeteventInProgress(bool value) {
    pausespawning = value;
    _eventInprogress = value;
    if (value) return;
    auto run = GameManager::Instance();
    if (run && run->PlayerRef && run->PlayerRef->LongRangeCam)
        run->PlayerRef->LongRangeCam->SetPosition(LongRangCamDefaultPos);
}

// An exact number wins; otherwise the nearest lower arena stands in, whatever the order of the
// list. With arenas 1, 5 and 10 in the stage, number 7 gives the record of 5 and number 12 that of
// 10.
ArenaData LevelManager::GetArenaDataInfinite(int ArenaNumber) const {
    auto stage = CurrentStage();
    if (!stage) return ArenaData{};
    const ArenaData* below = nullptr;
    for (const ArenaData& arena : stage->ArenaDatas) {
        if (arena.ArenaNumber == ArenaNumber) return arena;
        if (arena.ArenaNumber < ArenaNumber && (!below || arena.ArenaNumber > below->ArenaNumber)) below = &arena;
    }
    // No arena at or below that number: an empty record.
    return below ? *below : ArenaData{};
}

void LevelManager::ActivateEnemiesFallBackInfMode(int arenaNumber) {
    if (Debugging(DebuggingOptions::ENEMY_SPAWN)) HSDebug::Log("CALLED");
    if (!arenaTrackerList) return;
    const ArenaData data = GetArenaDataInfinite(arenaNumber);
    HandlePresetData(data, tempRef, arenaNumber, nullptr);
    if (Debugging(DebuggingOptions::ENEMY_SPAWN)) {
        HSDebug::Log("Enabling Levels and Enemies");
        ScreenConsole::Log("Enabling Levels and Enemies");
    }
    const auto& tracker = (*arenaTrackerList)[arenaNumber];
    if (tracker->TypeOfTile == TileType::Combat) {
        int planned = 0;
        if (tracker->ArenaEnemyTracker) {
            // The plans are copied to the end of the waiting list and nothing is spawned here.
            // SendOutWaiting takes them from the front, so leftovers of earlier waves go out
            // first.
            for (const EnemyObject& plan : *tracker->ArenaEnemyTracker) EnemiesToSpawn.push_back(plan);
            planned = static_cast<int>(tracker->ArenaEnemyTracker->size());
        }
        // The wave counters subtract these amounts from the kills, so the number must match what
        // was queued. An amount of 0 marks a wave that has nothing to kill.
        ArenaEnemyAmountTracker[arenaNumber] = planned;
    } else {
        ArenaEnemyAmountTracker[arenaNumber] = 0;
    }
    if (auto tile = WaveTile(); tile && tile->ArenaPropsetTracker && tile->ArenaPropsetTracker->Geometry)
        tile->ArenaPropsetTracker->Geometry->SetActive(true);
}

// Enemies called in by a boss take no room under the cap and do not keep a waiting boss back.
int LevelManager::EnemiesOutNotFromBoss() const {
    return static_cast<int>(std::count_if(ActiveEnemyTracker.begin(), ActiveEnemyTracker.end(),
                                          [](const EnemyObject& entry) { return !SpawnedByBoss(entry); }));
}

// The order of the steps matters: start a wave, run the clock, remove the dead, perhaps shorten
// the wait, then send enemies out. Sending comes last so that places freed by deaths are filled in
// the same step.
void LevelManager::OnFixedUpdate() {
    if (!LevelInProgress || !InfiniteMode() || !arenaTrackerList) return;
    const float step = platform::Time::FixedDeltaTime();
    auto run = GameManager::Instance();
    auto level = CurrentLevel();

    // The long-range camera: the middle of the court during an event, later the furthest camera point.
    FurthestCamLocTimer -= step;
    if (run && run->PlayerRef) {
        auto camera = run->PlayerRef->LongRangeCam;
        // An event takes precedence over the timer. Once the timer has run below 0 it stays there,
        // so from then on the camera is placed afresh at every step outside events.
        if (_eventInprogress) {
            if (camera) camera->SetPosition(MiddlePos);
        } else if (FurthestCamLocTimer < 0) {
            if (camera) camera->SetPosition(GetFurthestCamFocus());
        }
    }

    // A new wave.
    bool waveStarted = false;
    // The clock can pass the limit while pausespawning is set, for instance during a boss fight.
    // The wave then starts at the first step after the pause is lifted.
    if (WaveTimer > kWaveSeconds && !pausespawning) {
        // The counter is raised before it is used, so the last wave started here has the number
        // MaxArenas. After that the clock still resets but starts nothing.
        if (level && CountTilesCompleted < level->MaxArenas) {
            ++CountTilesCompleted;
            const ArenaData data = GetArenaDataInfinite(CountTilesCompleted);
            if (data.tileType != TileType::Combat) {
                // Nothing in this method ends the event: the flags stay set until
                // SeteventInProgress(false), which StopEvent calls after reversing the events.
                pausespawning = true;
                _eventInprogress = true;
                auto events = WaveEvents();
                for (LevelEvents event : data.EventsToActivate) {
                    if (events) events->StartEvent(event);
                    if (CountTilesCompleted < static_cast<int>(arenaTrackerList->size()))
                        (*arenaTrackerList)[CountTilesCompleted]->TypeOfTile = data.tileType;
                }
                ArenaEnemyAmountTracker[CountTilesCompleted] = 0;
            } else {
                ActivateEnemiesFallBack(CountTilesCompleted);
            }
            // The new enemies are still in the waiting list at this point, so an empty court would
            // look as if everything were dying. This flag keeps the skip below from starting yet
            // another wave straight after this one.
            waveStarted = true;
        }
        WaveTimer = 0;
    }

    // Wave time runs while nothing holds it and the court has room.
    if (!_eventInprogress && EnemiesOutNotFromBoss() < maxEnemies()) WaveTimer += step;

    // Deaths.
    bool allDying = true;
    // Indices are gathered first and erased after the loop, so the list does not shift while it is
    // being read.
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < ActiveEnemyTracker.size(); ++i) {
        const EnemyObject& entry = ActiveEnemyTracker[i];
        const auto& enemy = entry.EnemyScript;
        // A copy that is gone can no longer die or go back to its pool.
        if (!enemy) {
            marked.push_back(i);
            continue;
        }
        const bool boss = IsBoss(entry.Type);
        // An ordinary enemy leaves the list as soon as it is dead. A boss stays until its death
        // animation is over, which also delays the win and the next wave until then.
        if (enemy->Dead && (!boss || enemy->DeadAfteAnim)) marked.push_back(i);
        // The entry was marked just above and is erased in this same step, so this block runs once
        // for each boss. A boss that another boss called in does not lift the pause.
        if (enemy->Dead && !enemy->SpawnedByBoss && boss && enemy->DeadAfteAnim) {
            pausespawning = false;
            if (level && CountTilesCompleted == level->MaxArenas) {
                if (run)
                    run->ArenaCompletion =
                        std::to_string(GetArenasCompletedVisual()) + "/" + std::to_string(GetMaxArenasInfinite());
                const int completed = GetArenasCompleted();
                if (auto ui = UIManager::Instance())
                    ui->EnableEndOfGameScreenByComplete(completed >= 31 ? completed : 33);
            }
        }
        // This starts as true, so an empty court counts as all dying. Entries without a script
        // never get here and cannot hold the next wave back.
        allDying = allDying && enemy->DeadBeforAnim;
    }
    // Erasing from the back keeps the remaining indices valid. With 1 and 3 marked, 3 goes first;
    // the other way round, the entry at 3 would have moved to 2.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        const EnemyObject& entry = ActiveEnemyTracker[*it];
        // This must come before the erase, since entry refers into the list. Enemies called in by
        // a boss are dropped from the list without being deactivated here.
        if (!SpawnedByBoss(entry) && entry.EnemyActivate) entry.EnemyActivate->DeActivateEnemy();
        ActiveEnemyTracker.erase(ActiveEnemyTracker.begin() + static_cast<std::ptrdiff_t>(*it));
    }

    // Everything out is dying: the next wave need not wait, though not sooner than the safety time allows.
    if (ForcedTimerSkipSafetyTimer < 0 && allDying && !_eventInprogress && !waveStarted) {
        // One second over the limit satisfies the strict comparison at the top of the next step,
        // unless pausespawning is set. The safety timer then blocks another skip for 2 seconds.
        WaveTimer = kWaveSeconds + 1;
        ForcedTimerSkipSafetyTimer = 2;
    }
    ForcedTimerSkipSafetyTimer -= step;

    SendOutWaiting();
}

// Fills the free places in order of waiting. With a cap of 10, 8 counted as out and 5 ordinary
// plans waiting, two go out and three stay for a later step.
void LevelManager::SendOutWaiting() {
    const int cap = maxEnemies();
    if (EnemiesToSpawn.empty() || EnemiesOutNotFromBoss() >= cap) return;
    auto run = GameManager::Instance();
    std::size_t sent = 0;
    while (sent < EnemiesToSpawn.size() && EnemiesOutNotFromBoss() < cap) {
        if (run) run->UpdateArenaBar();
        const EnemyObject plan = EnemiesToSpawn[sent];
        const bool boss = IsBoss(plan.Type);
        // A boss waits until the court is clear of ordinary enemies. The pause set here stops
        // further waves from queueing behind it, but this method ignores the pause and tries again
        // at each step.
        if (boss && EnemiesOutNotFromBoss() >= 1) {
            pausespawning = true;
            break;
        }
        auto copy =
            PoolManager ? PoolManager->GetEnemy(plan.Type, plan.Level, plan.position) : platform::Ref<EnemyActivator>{};
        // Every copy of that kind is out: the plan waits at the front until one comes back.
        if (!copy) break;
        // The entry keeps both references: the script is read for the death flags, the activator
        // is used to take the enemy off the court.
        ActiveEnemyTracker.push_back({copy->EnemyScript, copy, {}, plan.Type, plan.Level, plan.position});
        copy->ActivateEnemy();
        ++sent;
        if (boss) {
            platform::StateMachine::Broadcast("Boss FadeOut");
            if (auto ui = UIManager::Instance()) ui->DisableInGameUI();
            // The pause lasts until OnFixedUpdate sees this boss dead with its animation finished.
            // Plans behind the boss wait at least until the next step.
            pausespawning = true;
            break;
        }
    }
    // The sent plans are removed together after the loop, so sent stays a valid index inside it. A
    // plan that caused a break was not counted, except a boss that did go out, and remains at the
    // front.
    EnemiesToSpawn.erase(EnemiesToSpawn.begin(), EnemiesToSpawn.begin() + static_cast<std::ptrdiff_t>(sent));
}

// The events are found again through the wave number that started them, so this must run before
// CountTilesCompleted moves on.
void LevelManager::StopEvent() {
    const ArenaData data = GetArenaDataInfinite(CountTilesCompleted);
    auto events = WaveEvents();
    for (LevelEvents event : data.EventsToActivate)
        if (events) events->ReverseEvent(event);
    SeteventInProgress(false);
}

// The kill is added first because the wave count below is worked out from EnemiesKilled. Event
// progress is written only when it beats the saved value.
void LevelManager::CountKill() {
    ++EnemiesKilled;
    auto run = GameManager::Instance();
    if (!InfiniteMode() || !run || run->CurrentGameMode != GameModeType::Event || !ProfileManager::PlayerPersistence)
        return;
    auto& progress = ProfileManager::PlayerPersistence->SavedEventProgress();
    const int waves = GetArenasCompletedVisualEnd();
    if (waves > progress.FindEventProgress(EventsConfig::kPlayedEventId))
        progress.SaveEventRun(EventsConfig::kPlayedEventId, waves);
}

glm::vec3 LevelManager::GetFurthestCamFocus() const {
    auto tile = WaveTile();
    if (!tile || !tile->ArenaPropsetTracker || tile->ArenaPropsetTracker->LongRangeCamPoints.empty())
        return LongRangCamDefaultPos;
    auto run = GameManager::Instance();
    const glm::vec3 hero = run && run->PlayerObject ? run->PlayerObject->Position() : glm::vec3(0);
    glm::vec3 best = LongRangCamDefaultPos;
    // The strict comparison means that a point exactly at the hero is not chosen and that the
    // first of several equally distant points wins. Without a hero, distances are measured from
    // the origin.
    float farthest = 0;
    for (const auto& point : tile->ArenaPropsetTracker->LongRangeCamPoints) {
        if (!point) continue;
        const float distance = glm::distance(point->Position(), hero);
        if (distance > farthest) {
            farthest = distance;
            best = point->Position();
        }
    }
    return best;
}

// ---- Wave counts -------------------------------------------------------------------------------------------------

int LevelManager::WaveCountOrZero(int result) const {
    // A result of 0 or less comes out as 0. It is logged once three or more waves are recorded.
    if (result > 0) return result;
    if (ArenaEnemyAmountTracker.size() >= 3) platform::Log::Info("Something wrong");
    return 0;
}

// Gives the key of the last wave fully killed, not a number of waves. With amounts 5, 3 and 4
// under keys 0, 1 and 2, both 8 and 10 kills give 1. The loop runs up to the number of entries, so
// it relies on keys that count up from 0 without gaps.
int LevelManager::GetArenasCompleted() const {
    if (!InfiniteMode()) return CountTilesCompleted;
    int kills = EnemiesKilled;
    int result = 0;
    const int entries = static_cast<int>(ArenaEnemyAmountTracker.size());
    for (int key = 0; key < entries; ++key) {
        auto it = ArenaEnemyAmountTracker.find(key);
        const int amount = it == ArenaEnemyAmountTracker.end() ? 0 : it->second;
        if (amount == 0) continue;
        kills -= amount;
        // During the first wave this would be -1; a count of waves never goes below 0.
        if (kills < 0) {
            result = std::max(key - 1, 0);
            break;
        }
        if (kills == 0) {
            result = key;
            break;
        }
    }
    return WaveCountOrZero(result);
}

// Counts the wave being fought as well, leaving out empty waves. With amounts 5, 0 and 3, 6 kills
// leave 1 after the first two waves and fall below 0 in the third: position 3 less 1 empty wave
// gives 2.
int LevelManager::GetArenasCompletedVisual() const {
    if (!InfiniteMode()) return CountTilesCompleted;
    int kills = EnemiesKilled;
    int position = 1, empty = 0, result = 0;
    for (const auto& [wave, amount] : ArenaEnemyAmountTracker) {
        const int emptyHere = empty + (amount == 0 ? 1 : 0);
        kills -= amount;
        if (kills < 0) {
            result = position - emptyHere;
            break;
        }
        // There is no break here: a following wave with enemies takes the count below 0 and
        // becomes the result. This value stands when no such wave follows.
        if (kills == 0) result = position - emptyHere;
        ++position;
        empty = emptyHere;
    }
    return WaveCountOrZero(result);
}

// Counts only waves whose enemies are all killed, again without the empty ones. With amounts 5, 0
// and 3, 6 kills give 1 and 8 kills give 2.
int LevelManager::GetArenasCompletedVisualEnd() const {
    if (!InfiniteMode()) return CountTilesCompleted;
    int kills = EnemiesKilled;
    int done = 0, empty = 0, result = 0;
    for (const auto& [wave, amount] : ArenaEnemyAmountTracker) {
        kills -= amount;
        if (kills < 0) {
            result = done - empty;
            break;
        }
        ++done;
        if (amount == 0) ++empty;
        if (kills == 0) {
            result = done - empty;
            break;
        }
    }
    return WaveCountOrZero(result);
}

}  // namespace game
