/*
 * Creates one tile copy through an awaited task and keeps references to it for showing, hiding and
 * finding spawn points. GetStageAsset_TASK stores the caller's callback, and OnDownloadCompleted
 * extends it so that OnStageComplete runs straight after it. That last step finds the tile's
 * PropSetReferences, which ShowGeo and GetTileSpawnPositions rely on, and hides the copy.
 */
#include "levelruns/stage/AssetHandlerClassBase.h"

#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace game {

std::string AssetHandlerClassBase::SpawnPositions::ToString() const {
    return platform::Format("Ranged Array Count {0} - Melle Array Count {1}", RangedSpawnPoints.size(),
                            MeleeSpawnPoints.size());
}

platform::Task<void> AssetHandlerClassBase::GetStageAsset_TASK(std::shared_ptr<const AssetAddressableBase> currentAsset,
                                                               platform::Ref<platform::Object> SpawnParent,
                                                               bool getTimings, std::function<void()> OnComplete) {
    if (getTimings) {
        stageTimer = std::make_unique<StopWatchTimer>();
        stageTimer->StartTimer();
    }
    OnCompleted = std::move(OnComplete);
    // Without an asset the task still ends as completed, but OnCompleted is not run.
    if (currentAsset) {
        // The callback and the code after the wait both use this object, so it must outlive the
        // task.
        auto creating = currentAsset->GetAsset_TASK(SpawnParent,
                                                    [this](const AssetHandle& handle) { OnDownloadCompleted(handle); });
        co_await creating;
    }
    if (getTimings && stageTimer) stageTimer->GetResults(geoGameObject ? geoGameObject->Name() : std::string());
    // Set after a failed creation too: it tells that the task has ended, not that a tile exists.
    // geoGameObject answers that.
    isCompletedTask_ = true;
}

void AssetHandlerClassBase::OnDownloadCompleted(const AssetHandle& handle) {
    // The copy is needed because OnCompleted is replaced just below; calling the member from
    // inside its own replacement would recurse without end.
    auto callerCallback = OnCompleted;
    OnCompleted = [this, callerCallback] {
        if (callerCallback) callerCallback();
        OnStageComplete();
    };
    if (handle.status == AssetHandle::Status::Succeeded) {
        // Assigned before OnCompleted runs, since OnStageComplete reads it. On failure neither the
        // caller's callback nor OnStageComplete runs.
        geoGameObject = handle.Result;
        OnCompleted();
        platform::Log::Info("\u2713 <color=green> Download Asset Task Compltete</color>");
    } else {
        platform::Log::Error(
            platform::Format("Error Getting - Asset Code {0}", AssetHandle::StatusName(handle.status)));
    }
}

void AssetHandlerClassBase::OnStageComplete() {
    propSetReferences = geoGameObject ? geoGameObject->Get<PropSetReferences>() : platform::Ref<PropSetReferences>{};
    // The suffix makes a copy that lacks the component easy to spot by name.
    if (!propSetReferences && geoGameObject) geoGameObject->SetName(geoGameObject->Name() + " NEW SPAWNNNNNNN");
    DisableGeo(false);
}

void AssetHandlerClassBase::ShowGeo(bool shown, bool debugLogs) {
    if (!geoGameObject)
        platform::Log::Warning("Geo is Null");
    else
        geoGameObject->SetActive(shown);
    if (!propSetReferences) {
        // A missing component is an error when the tile should appear, but only a warning when it
        // is being hidden. The object itself has already been switched either way.
        const std::string line = platform::Format("Null Ref Type: {0}", "PropSetReferences");
        if (shown)
            HSDebug::LogError(line);
        else
            HSDebug::LogWarning(line);
    } else {
        propSetReferences->SetGeometryVisibility(shown);
        propSetReferences->SetNonGeometryVisibility(shown);
    }
    if (debugLogs && geoGameObject)
        HSDebug::Log(std::string(shown ? "> Enabling < GameObject " : "> Disabling < GameObject ") +
                     geoGameObject->Name());
}

void AssetHandlerClassBase::EnableGeo(bool debugLogs) {
    ShowGeo(true, debugLogs);
}

void AssetHandlerClassBase::DisableGeo(bool debugLogs) {
    ShowGeo(false, debugLogs);
}

AssetHandlerClassBase::SpawnPositions AssetHandlerClassBase::GetTileSpawnPositions() const {
    SpawnPositions positions;
    // Each lookup falls back to an empty reference, so a gap anywhere in the chain ends as an
    // empty list and a logged error. The ranged and melee lists are checked separately, and one
    // can be filled without the other.
    auto helper =
        propSetReferences ? propSetReferences->RandomSpawnPointsHelper() : platform::Ref<RandomSpawnPointsHelper>{};
    auto ranged = helper ? helper->RangedSpawnPoints() : platform::Ref<RangedSpawnPoints>{};
    auto melee = helper ? helper->MeleeSpawnPoints() : platform::Ref<MeleeSpawnPoints>{};
    if (ranged)
        positions.RangedSpawnPoints = ranged->SpawnPoints();
    else
        HSDebug::LogError("Ranged Positons is Null");
    if (melee)
        positions.MeleeSpawnPoints = melee->SpawnPoints();
    else
        HSDebug::LogError("Melee Positons is Null");
    return positions;
}

}  // namespace game
