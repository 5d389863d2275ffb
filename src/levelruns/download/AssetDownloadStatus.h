#pragma once
// The download record of one content group, and the routines that fetch its biome's bundle. A group that ships
// with the app counts as on the device whatever was stored; any other is on the device once a fetch of its label
// succeeded (and the service stored that).

#include <functional>
#include <memory>
#include <string>

#include "levelruns/levels/Level.h"
#include "platform/json/Json.h"
#include "platform/scene/Routine.h"

namespace game {

class LevelGroupSO;

/// One entry of the stored download record.
struct DownloadStatusSaved {
    Level BiomType = Level::UNDEFINED;
    bool IsDownloaded = false;
    JSON_FIELDS(DownloadStatusSaved, BiomType, IsDownloaded);
};

class AssetDownloadStatus {
public:
    bool isInBuild = false;
    bool isDownloaded = false;  // run time only
    std::string AssetNameDebug;
    std::function<void(float)> ProgressEvent;
    std::function<void(bool)> CompletionEvent;
    bool debugLogs = false;
    Level levelGroupBiomType = Level::UNDEFINED;

    bool IsDownloaded() const;
    void SetDownload(bool downloaded);

    /// Fetches the group's biome label, reporting progress to `progressEvent`.
    platform::Routine TryRequiredDownload_CO(std::shared_ptr<LevelGroupSO> groupSO,
                                             std::function<void(float)> progressEvent, bool isDebugLogs);
    /// Fetches one label with progress and records a success.
    platform::Routine DownloadAsset_CO(std::string key);
    /// Fetches one label with progress and records nothing.
    platform::Routine DownloadAsset_COOnlyKey(std::string key);
    void DownloadSuceess();

    /// The progress sink's rule: a fraction is reported when it rises more than a tenth above the last one.
    static bool ShouldReport(float lastReported, float fraction) { return lastReported * 1.1f < fraction; }

private:
    platform::Routine Fetch(std::string key, bool record);
};

}  // namespace game
