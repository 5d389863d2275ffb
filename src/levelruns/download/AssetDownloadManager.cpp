/*
 * Keeps a stored record of which biome groups are on the device, asks the player before fetching
 * missing ones and runs the fetch. FetchData loads the record and InitDownloadCheck matches it
 * with the level groups, which yields downloadList. An accepted prompt starts one of two routines,
 * for the listed groups or for a single one, and both finish by running FetchData again. While
 * isDownloadInProcess is set, no prompt opens and no second download starts.
 */
#include "levelruns/download/AssetDownloadManager.h"

#include <algorithm>

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/download/DownloadPopupUI.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "shell/widgets/PromptManager.h"

namespace game {

namespace prefs = platform::services::Preferences;

void AssetDownloadManager::OnStart() {
    if (!IsME()) return;
    // At least one group per run, or an accepted prompt could fetch no group at all.
    maxDownloads = std::max(1, maxDownloads);
    // The sink reads the pop-up when it fires: a rebuilt menu hands the service its new pop-up.
    if (downloadPopupUI) {
        PROGRASS_EVENT = [this](float p) {
            if (downloadPopupUI) downloadPopupUI->UpdatePersentage(p);
        };
    }
    // Without a prompt manager the check still runs; Prompt refuses later.
    if (!promptManager) HSDebug::LogError("Prompt Manager is Null", Owner());
    StartRoutine(FetchData());
}

void AssetDownloadManager::Say(const std::string& message, bool console) const {
    if (!enableDebugLogs) return;
    HSDebug::Log(message);
    if (console) ScreenConsole::Log(message);
}

// A missing record and an unreadable one both come back as an empty list, which is why FetchData
// asks for the key separately.
std::vector<DownloadStatusSaved> AssetDownloadManager::ReadData() {
    auto text = prefs::GetString(DOWNLOAD_STATUS_PATH);
    if (!text) return {};
    try {
        return platform::json::FromStored<std::vector<DownloadStatusSaved>>(*text, DOWNLOAD_STATUS_PATH);
    } catch (const platform::json::Error& e) {
        // A damaged record is read as empty: the next check rebuilds it from the groups.
        platform::Log::Warning(e.what());
        return {};
    }
}

void AssetDownloadManager::SavedData() {
    prefs::SetString(
        DOWNLOAD_STATUS_PATH,
        platform::json::Write(platform::json::ToValue(downloadStatusList, platform::json::Form::Stored), true));
    prefs::Save();
}

platform::Routine AssetDownloadManager::FetchData() {
    const bool stored = prefs::HasKey(DOWNLOAD_STATUS_PATH);
    downloadStatusList = ReadData();
    co_await platform::RealSeconds(0.5f);
    // With no stored record, the check writes one even if it finds no group to add.
    mustWrite_ = !stored;
    InitDownloadCheck();
}

void AssetDownloadManager::InitDownloadCheck() {
    if (auto builder = LevelManager::Instance()) levelGroupsList = builder->PropScriptableGroupList();
    // Biome order carries over to downloadList and so decides which groups are fetched first when
    // maxDownloads cuts a run short.
    std::stable_sort(levelGroupsList.begin(), levelGroupsList.end(),
                     [](const auto& a, const auto& b) { return a->biomType < b->biomType; });
    downloadList.clear();
    for (const auto& group : levelGroupsList) {
        if (!group || !group->BiomEnabeled) continue;
        auto& status = group->assetStatus;
        auto entry = std::find_if(downloadStatusList.begin(), downloadStatusList.end(),
                                  [&](const DownloadStatusSaved& e) { return e.BiomType == group->biomType; });
        if (entry != downloadStatusList.end()) {
            // The record decides only for groups that are not part of the build. The status is a
            // reference, so this changes the group itself and the test below sees the result.
            if (!status.isInBuild) status.isDownloaded = entry->IsDownloaded;
        } else {
            // A group the record does not know yet enters it with its own current status.
            downloadStatusList.push_back({group->biomType, status.IsDownloaded()});
            mustWrite_ = true;
        }
        if (!status.IsDownloaded()) {
            downloadList.push_back(group);
            if (enableDebugLogs) platform::Log::Info(group->name + " IS NOT DOWNLOADED");
        }
    }
    // One write after the loop covers all the added entries.
    if (mustWrite_) SavedData();
    mustWrite_ = false;
}

// Goes by the record, not by downloadList. An empty record gives false, so nothing is offered
// before the first check has filled it.
bool AssetDownloadManager::CanDownload() const {
    for (const auto& entry : downloadStatusList)
        if (!entry.IsDownloaded) return true;
    if (enableDebugLogs) HSDebug::Log("All Assets are Downloaded :D");
    return false;
}

// Returns true only when the player was really asked. The prompt status raised here is lowered by
// RejectDownload on a refusal, or by the download routine when it ends.
bool AssetDownloadManager::Prompt(std::function<void()> onYes) {
    if (isDownloadInProcess || !CanDownload()) return false;
    if (!promptManager) {
        platform::Log::Error("Prompt Menu is Null");
        return false;
    }
    if (auto run = GameManager::Instance()) run->UpdateDownloadPromptStatus(true);
    // The answer may come after this component is gone, so the callbacks test the reference before
    // using it.
    platform::Ref<AssetDownloadManager> self(this);
    promptManager->PromptUser(std::move(onYes), [self] {
        if (self) self->RejectDownload();
    });
    return true;
}

void AssetDownloadManager::TryPrompt() {
    platform::Ref<AssetDownloadManager> self(this);
    Prompt([self] {
        if (self) self->StartDownloadFromUserResponce();
    });
}

void AssetDownloadManager::TryPromptSpecific(std::shared_ptr<LevelGroupSO> specificGroup) {
    platform::Ref<AssetDownloadManager> self(this);
    // The captured shared pointer keeps the group alive until the player answers.
    Prompt([self, specificGroup] {
        if (self) self->StartDownloadFromUserResponceSpecific(specificGroup);
    });
}

void AssetDownloadManager::ShowDownloadUnderWay() {
    if (!isDownloadInProcess || !downloadPopupUI || !downloadPopupUI->titleText) return;
    // The percentage is read before the pop-up is shown again and put back afterwards as a
    // fraction: 45 returns as 0.45.
    const float shown = downloadPopupUI->persentage;
    downloadPopupUI->ShowPopUp(downloadPopupUI->titleText->Value(), false);
    downloadPopupUI->UpdatePersentage(shown / 100);
}

void AssetDownloadManager::StartDownloadFromUserResponce() {
    // Tested again because another download may have begun between the prompt and the answer.
    if (isDownloadInProcess) return;
    StartRoutine(StartDownloadProcess());
}

void AssetDownloadManager::StartDownloadFromUserResponceSpecific(std::shared_ptr<LevelGroupSO> group) {
    if (isDownloadInProcess || !group) return;
    StartRoutine(StartDownloadProcessSpecific(std::move(group)));
}

void AssetDownloadManager::RejectDownload() {
    if (auto run = GameManager::Instance()) run->UpdateDownloadPromptStatus(false);
}

// Changes an existing entry only; an unknown biome is logged and not added. With saveData false
// the change stays in memory until the next SavedData, and a FetchData before that would replace
// it with the stored text.
void AssetDownloadManager::UpdateDownloadStat(Level biomLevel, bool status, bool saveData) {
    auto entry = std::find_if(downloadStatusList.begin(), downloadStatusList.end(),
                              [&](const DownloadStatusSaved& e) { return e.BiomType == biomLevel; });
    if (entry == downloadStatusList.end()) {
        platform::Log::Error(
            platform::Format("Something went wrong with saving {0}", platform::json::EnumName(biomLevel)));
        return;
    }
    entry->IsDownloaded = status;
    if (saveData) SavedData();
}

platform::Routine AssetDownloadManager::StartDownloadProcess() {
    isDownloadInProcess = true;
    const auto groups = downloadList;  // the re-check at the end rebuilds the list
    const int count = static_cast<int>(groups.size());
    bool anyFailed = false;

    if (downloadPopupUI) downloadPopupUI->ShowPopUp("Downloading Enemies", false);
    {
        // The enemy assets come before the groups, whatever the list holds.
        AssetDownloadStatus enemies;
        co_await enemies.DownloadAsset_COOnlyKey("Enemies");
    }

    // With maxDownloads 2 and five missing groups, the first two are fetched; the other three stay
    // missing and can be offered by a later prompt.
    for (int i = 0; i < maxDownloads && i < count; ++i) {
        const auto& group = groups[static_cast<std::size_t>(i)];
        if (enableDebugLogs) {
            const std::string loop = platform::Format("<color=red>Loop Started {0}</color>", i);
            Say(loop);
            Say("Try Started Downloading " + group->name);
        }
        const std::string started = "Started Downloading " + group->name;
        if (downloadPopupUI) downloadPopupUI->ShowPopUp(started, false);
        Say(started);
        co_await platform::RealSeconds(popUpDelays);

        co_await group->assetStatus.TryRequiredDownload_CO(group, PROGRASS_EVENT, enableDebugLogs);

        // A fetch that failed leaves the group missing: say so rather than announce it as complete.
        const bool ok = group->assetStatus.IsDownloaded();
        // One failed group is enough for the closing message to report failure, but the loop still
        // goes on to the next group.
        anyFailed = anyFailed || !ok;
        const std::string finished = (ok ? "Completed Download " : "Download Failed ") + group->name;
        if (downloadPopupUI) downloadPopupUI->ShowPopUp(finished, false);
        co_await platform::RealSeconds(popUpDelays);
        Say(finished);
    }

    isDownloadInProcess = false;
    if (downloadPopupUI) {
        downloadPopupUI->ShowPopUp(anyFailed ? "Download Failed" : "Done! Play On", true);
        downloadPopupUI->EnablePersentage(false);
    }
    if (popUpDelays > 0) co_await platform::RealSeconds(popUpDelays / 2);
    if (downloadPopupUI) downloadPopupUI->HidePopUp(popUpDelays, true);
    if (auto run = GameManager::Instance()) run->UpdateDownloadPromptStatus(false);
    // Must come before FetchData, which replaces the list in memory with the stored text.
    SavedData();
    StartRoutine(FetchData());
}

// Holding the group by value keeps it, and the status reference into it, valid across the waits.
// The group must not be null; the starting method checks that.
platform::Routine AssetDownloadManager::StartDownloadProcessSpecific(std::shared_ptr<LevelGroupSO> group) {
    isDownloadInProcess = true;
    auto& status = group->assetStatus;
    const std::string started = "Started Downloading " + status.AssetNameDebug;
    Say(started);
    if (downloadPopupUI) downloadPopupUI->ShowNotification(started);
    co_await platform::RealSeconds(popUpDelays);

    co_await status.TryRequiredDownload_CO(group, PROGRASS_EVENT, enableDebugLogs);

    // The outcome is read from the status after the fetch, so a failed one is announced as such.
    const std::string finished =
        (status.IsDownloaded() ? "Completed Download " : "Download Failed ") + status.AssetNameDebug;
    if (downloadPopupUI) downloadPopupUI->ShowPopUp(finished, false);
    co_await platform::RealSeconds(popUpDelays);
    Say(finished);

    isDownloadInProcess = false;
    if (popUpDelays > 0) co_await platform::RealSeconds(popUpDelays / 2);
    if (downloadPopupUI) downloadPopupUI->HidePopUp(popUpDelays, true);
    if (auto run = GameManager::Instance()) run->UpdateDownloadPromptStatus(false);
    // Reloads the record and rebuilds downloadList, so the next prompt works from fresh data.
    StartRoutine(FetchData());
}

}  // namespace game
