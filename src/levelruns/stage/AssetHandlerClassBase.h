#pragma once
// Wraps the creation of one tile copy from its content asset and the showing and hiding of its parts; it serves
// the arena tracker asset.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "foundation/logging/StopWatchTimer.h"
#include "levelruns/assets/AssetAddressableBase.h"
#include "levelruns/stage/PropsetReferenceBase.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace game {

class AssetHandlerClassBase {
public:
    virtual ~AssetHandlerClassBase() = default;

    /// The spawn points of a tile copy.
    struct SpawnPositions {
        std::vector<platform::Ref<platform::Object>> RangedSpawnPoints;
        std::vector<platform::Ref<platform::Object>> MeleeSpawnPoints;
        std::string ToString() const;
    };

    platform::Ref<game::PropSetReferences> propSetReferences;
    platform::Ref<platform::Object> geoGameObject;
    std::function<void()> OnCompleted;
    std::unique_ptr<StopWatchTimer> stageTimer;

    platform::Ref<platform::Object> ReturnGameObjet() const { return geoGameObject; }
    bool IsCompletedTask() const { return isCompletedTask_; }

    /// Creates the tile copy under `SpawnParent`; `OnComplete` runs once it exists, then its parts are hidden.
    platform::Task<void> GetStageAsset_TASK(std::shared_ptr<const AssetAddressableBase> currentAsset,
                                            platform::Ref<platform::Object> SpawnParent, bool getTimings,
                                            std::function<void()> OnComplete);
    void EnableGeo(bool debugLogs);
    void DisableGeo(bool debugLogs);
    SpawnPositions GetTileSpawnPositions() const;

private:
    void OnDownloadCompleted(const AssetHandle& handle);
    void OnStageComplete();
    void ShowGeo(bool shown, bool debugLogs);

    bool isCompletedTask_ = false;
};

class EnemyAssetHandlerClass : public AssetHandlerClassBase {
public:
    EnemyTypes enemyType = EnemyTypes::none;

    EnemyTypes EnemyType() const { return enemyType; }
};

}  // namespace game
