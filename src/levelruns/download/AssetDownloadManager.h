#pragma once
// The level content download: knows which biome groups are on the device, keeps that in the stored preference
// "GroupDownloadStatus", offers the download through the yes/no prompt when a level's group is missing, and runs
// it with its messages and progress on the download pop-up. Kept across scene loads. Its waits are in real seconds:
// a download goes on while a screen holds the game's time still.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "levelruns/download/AssetDownloadStatus.h"
#include "levelruns/levels/Level.h"
#include "platform/scene/Routine.h"

namespace game {

class DownloadPopupUI;
class LevelGroupSO;
class PromptManager;

class AssetDownloadManager : public Singleton::DoNotDestroy<AssetDownloadManager> {
public:
    static constexpr const char* DOWNLOAD_STATUS_PATH = "GroupDownloadStatus";

    bool enableDebugLogs = true;
    int maxDownloads = 5;
    float popUpDelays = 5;
    platform::Ref<DownloadPopupUI> downloadPopupUI;
    platform::Ref<PromptManager> promptManager;
    std::vector<std::shared_ptr<LevelGroupSO>> levelGroupsList;
    std::vector<DownloadStatusSaved> downloadStatusList;
    std::vector<std::shared_ptr<LevelGroupSO>> downloadList;
    std::function<void(float)> PROGRASS_EVENT;

    bool IsDownloadInProcess() const { return isDownloadInProcess; }

    void TryPrompt();
    void TryPromptSpecific(std::shared_ptr<LevelGroupSO> specificGroup);
    /// Brings the pop-up up again with its message, as the answer to a level asked for while its lands are still
    /// being fetched; nothing when no download runs.
    void ShowDownloadUnderWay();
    bool CanDownload() const;
    void StartDownloadFromUserResponce();
    void StartDownloadFromUserResponceSpecific(std::shared_ptr<LevelGroupSO> group);
    void RejectDownload();
    void UpdateDownloadStat(Level biomLevel, bool status, bool saveData);
    void SavedData();
    void InitDownloadCheck();

    platform::Routine FetchData();
    platform::Routine StartDownloadProcess();
    platform::Routine StartDownloadProcessSpecific(std::shared_ptr<LevelGroupSO> group);

    /// The stored record; an absent or unreadable value is an empty list.
    static std::vector<DownloadStatusSaved> ReadData();

    void OnStart() override;

private:
    bool Prompt(std::function<void()> onYes);
    void Say(const std::string& message, bool console = true) const;

    bool isDownloadInProcess = false;
    bool mustWrite_ = false;
};

}  // namespace game
