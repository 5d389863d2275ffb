/*
 * Loads enemies and tiles from their content assets and places the copies where they can be looked
 * at, logging each success. The enemy harness and one tile mode await each load before starting
 * the next; the other tile mode starts all its loads together and places copies as they complete.
 * Both tile modes reveal a tile's geometry through the same helper. The arc preview is separate
 * and starts when its component is enabled.
 */
#include "foundation/harness/ContentHarness.h"

#include <string>

#include "combat/enemies/EnemyActivator.h"
#include "combat/motion/ArcProjectile.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/assets/BrindlecoveLevelAssetAddressableSO.h"
#include "levelruns/assets/EnemyAddressableSO.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"

namespace game {

namespace {

// A tile without the component, or with no Geometry wired, is left as it is.
void ShowGeometry(platform::Object& tile) {
    if (auto refs = tile.Get<NewFlowPropSetReferences>(); refs && refs->Geometry) refs->Geometry->SetActive(true);
}

}  // namespace

// ---- enemies ----

void EnemySpawnerTest::OnStart() {
    StartRoutine(SpawnAll());
}

platform::Routine EnemySpawnerTest::SpawnAll() {
    // Copies from an earlier run are destroyed first, so running this again does not pile up
    // enemies.
    for (auto& earlier : allEnemies)
        if (earlier) platform::Destroy(earlier);
    allEnemies.clear();
    glm::vec3 at{0};
    for (const auto& asset : enemyAssetArray) {
        if (!asset) continue;
        const std::string kind(platform::json::EnumName(asset->EnemyType));
        auto copy = co_await asset->GetAsset_TASK(spawnParent);
        if (copy) {
            copy->SetPosition(at);
            allEnemies.push_back(copy);
            platform::Log::Info(platform::Format("Spawnd <color=orange>{0}</color> Enemy", kind));
            if (auto activator = copy->Get<EnemyActivator>()) activator->ActivateEnemy();
        } else {
            platform::Log::Info(platform::Format("Somethign Went Wrong with {0}", kind));
        }
        // Advances after a failed load too, leaving a gap: with an offset of 2 and the second of
        // three failing, the others stand at x 0 and 4. A null entry is skipped above and takes no
        // place.
        at.x += spawnPositionOffset;
    }
}

// ---- tiles ----

void TileSpawnTest::OnStart() {
    if (useTask)
        StartRoutine(LayOutInTurn());
    else
        LayOutAtOnce();
}

platform::Routine TileSpawnTest::LayOutInTurn() {
    previousPos = glm::vec3(0);
    for (const auto& group : propScriptableGroupList) {
        if (!group) continue;
        auto parent = platform::Object::Create(group->name);
        for (const auto& tile : group->GetAllProps(true)) {
            if (!tile) continue;
            // A fresh handle for each tile, so a result from the previous one cannot be mistaken
            // for this one's. The callback fills it and it is read after the await.
            AssetHandle handle;
            co_await tile->GetAsset_TASK(parent, [&handle](const AssetHandle& h) { handle = h; });
            if (handle.status == AssetHandle::Status::Succeeded && handle.Result) {
                handle.Result->SetPosition(previousPos + glm::vec3(offset, 0, 0));
                // Moves on only after a success, so a failed tile leaves no gap in the row.
                previousPos = handle.Result->Position();
                ShowGeometry(*handle.Result);
                platform::Log::Info("Spawn Complete " + tile->name);
            } else {
                const std::string message =
                    platform::Format("Something Went Wrong {0}", AssetHandle::StatusName(handle.status));
                HSDebug::LogError(message);
                ScreenConsole::LogError(message);
            }
        }
        previousPos.z += offset * 2;
    }
}

void TileSpawnTest::LayOutAtOnce() {
    int row = 0;
    for (const auto& group : propScriptableGroupList) {
        if (!group) continue;
        auto parent = platform::Object::Create(group->name);
        // Each copy is placed beside the one of its group completed before it, on its group's row.
        auto last = std::make_shared<float>(0.0f);
        // A null group was skipped before row++ and uses up no row. With an offset of 100 the
        // groups lie at z 0, 200, 400.
        const float z = offset * 2 * static_cast<float>(row++);
        for (const auto& tile : group->GetAllProps(true)) {
            if (!tile) continue;
            const std::string name = tile->name;
            // The callback may run after this loop has moved on, so it holds the row's shared
            // counter, z and the name by value. Completion order, not list order, sets x: the
            // first tile to finish gets 100, the next 200, and a failed one returns before the
            // counter moves.
            StartRoutine(tile->GetAsset_CO(parent, [this, last, z, name](const AssetHandle& handle) {
                if (handle.status != AssetHandle::Status::Succeeded || !handle.Result) return;
                ShowGeometry(*handle.Result);
                *last += offset;
                handle.Result->SetPosition({*last, 0, z});
                platform::Log::Info("Spawn Complete " + name);
            }));
        }
    }
}

// ---- the arc preview ----

void TestTarget::OnEnable() {
    // Colour channels run from 0 to 1. The float literals matter: 235.0f / 255 is about 0.92,
    // whereas integer division would give 0.
    if (arc) arc->StartRenderer(platform::Ref<platform::Object>(&Owner()), {1, 235.0f / 255, 4.0f / 255, 1});
}

}  // namespace game
