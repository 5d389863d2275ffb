/*
 * Takes one content group's fetch from the loader's start-up to the download record.
 * TryRequiredDownload_CO waits for the loader, then hands the biome's label to DownloadAsset_CO.
 * That routine and DownloadAsset_COOnlyKey share Fetch, which polls once a frame a state that the
 * loader's callbacks fill in. A recorded success ends in DownloadSuceess, which sets the run-time
 * flag and passes the result to the manager.
 */
#include "levelruns/download/AssetDownloadStatus.h"

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/assets/AssetAddressableBase.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "platform/core/Log.h"
#include "platform/services/ContentLoader.h"
#include "platform/services/Services.h"

namespace game {

bool AssetDownloadStatus::IsDownloaded() const {
    if (isInBuild) {
        if (debugLogs) HSDebug::Log("Is Build In Asset");
        return true;
    }
    return isDownloaded;
}

void AssetDownloadStatus::SetDownload(bool downloaded) {
    // For a built-in group the flag is left alone, as IsDownloaded answers before reading it.
    if (!isInBuild) isDownloaded = downloaded;
}

platform::Routine AssetDownloadStatus::TryRequiredDownload_CO(std::shared_ptr<LevelGroupSO> groupSO,
                                                              std::function<void(float)> progressEvent,
                                                              bool isDebugLogs) {
    debugLogs = isDebugLogs;
    // Ending here calls neither ProgressEvent nor CompletionEvent.
    if (isDownloaded) {
        if (debugLogs) {
            HSDebug::LogWarning("Already Downloaded This Asset, should not been called");
            ScreenConsole::LogWarning("Already Downloaded This Asset, should not been called");
        }
        co_return;
    }
    // A null group keeps the biome already set. The label is the member's name: Level::Jungle
    // fetches "Jungle".
    levelGroupBiomType = groupSO ? groupSO->BiomType() : levelGroupBiomType;
    const std::string label(platform::json::EnumName(levelGroupBiomType));
    // Shared with the loader's answer, which may come after this routine was stopped.
    auto initialised = std::make_shared<bool>(false);
    platform::services::Content().InitializeAsync([initialised] { *initialised = true; });
    const bool* ready = initialised.get();
    co_await platform::Until([ready] { return *ready; });
    // The sink stays set after the fetch, so a later fetch through this object reports to it too.
    ProgressEvent = std::move(progressEvent);
    co_await DownloadAsset_CO(label);
}

platform::Routine AssetDownloadStatus::DownloadAsset_CO(std::string key) {
    return Fetch(std::move(key), true);
}

platform::Routine AssetDownloadStatus::DownloadAsset_COOnlyKey(std::string key) {
    return Fetch(std::move(key), false);
}

platform::Routine AssetDownloadStatus::Fetch(std::string key, bool record) {
    struct State {
        float fraction = 0;
        bool done = false;
        bool ok = false;
    };
    // Shared with the loader's callbacks, which may outlive this routine when it is stopped.
    auto state = std::make_shared<State>();
    float lastReported = 0;
    auto& loader = platform::services::Content();
    AssetAddressableBase::UseBundleCheck();
    const int handle = loader.DownloadDependencies(
        key, [state](float f) { state->fraction = f; },
        [state](bool ok, const std::string&) {
            state->ok = ok;
            state->done = true;
        });
    State* polled = state.get();
    while (!polled->done) {
        // From 0, any fraction above 0 is reported; after 0.5 the next must exceed 0.55. After
        // 0.95 the bar is 1.045, which a full 1.0 does not pass, hence the extra report below the
        // loop.
        if (ShouldReport(lastReported, polled->fraction)) {
            lastReported = polled->fraction;
            if (ProgressEvent) ProgressEvent(lastReported);
        }
        co_await platform::NextFrame();
    }
    // The last fraction arrives with the end of the fetch: show it rather than stop a little short of it.
    if (polled->ok && polled->fraction > lastReported && ProgressEvent) ProgressEvent(polled->fraction);
    // Runs on failure as well, and before DownloadSuceess, so a listener is called before this
    // fetch sets isDownloaded.
    if (CompletionEvent) CompletionEvent(polled->ok);
    if (polled->ok && record) DownloadSuceess();
    loader.Release(handle);
}

void AssetDownloadStatus::DownloadSuceess() {
    const std::string message = "<color=pink>Finished Downloading " + AssetNameDebug + "</color>";
    platform::Log::Info(message);
    if (debugLogs) {
        HSDebug::Log(message);
        ScreenConsole::Log(message);
    }
    isDownloaded = true;
    // Without a manager instance only the run-time flag above changes.
    if (auto service = AssetDownloadManager::Instance()) service->UpdateDownloadStat(levelGroupBiomType, true, true);
}

}  // namespace game
