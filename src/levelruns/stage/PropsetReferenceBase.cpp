/*
 * Completes and checks the wired references of spawn helpers and level bundles, logging gaps
 * without stopping.
 */
#include "levelruns/stage/PropsetReferenceBase.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace game {

void RandomSpawnPointsHelper::Validate() {
    // A holder that is already wired is kept. Both searches run before any report, so one call can
    // log two errors.
    if (!rangedSpawnPoints) rangedSpawnPoints = Owner().GetInChildren<game::RangedSpawnPoints>(true);
    if (!meleeSpawnPoints) meleeSpawnPoints = Owner().GetInChildren<game::MeleeSpawnPoints>(true);
    if (!rangedSpawnPoints) platform::Log::Error("Could Not Find/Was Left Empty", Owner().Path());
    if (!meleeSpawnPoints) platform::Log::Error("Could Not Find/Was Left Empty", Owner().Path());
}

void LevelRefrence::Validate() {
    if (!tileReferences)
        platform::Log::Warning(platform::Format("{0}: {1} is Null", "LevelRefrence", "TileReferences"), Owner().Path());
}

}  // namespace game
