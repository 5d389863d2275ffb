/*
 * Keeps daily runs and reward groups in two optional lists, either of which may be absent. Queries
 * on the runs treat an absent list as empty, while completing a level creates it. A run must exist
 * before its reward can be marked as claimed, so CompleteDailyLevel comes before ClaimReward.
 */
#include "playerdata/PersistentDailyLevels.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

std::shared_ptr<DailyRun> PersistentDailyLevels::Find(int level) const {
    const auto& runs = value_.DailyRuns.dailyRuns;
    if (!runs) return nullptr;
    auto it = std::find_if(runs->begin(), runs->end(), [level](const auto& run) { return run && run->level == level; });
    return it == runs->end() ? nullptr : *it;
}

void PersistentDailyLevels::CompleteDailyLevel(int levelCompleted) {
    auto& runs = value_.DailyRuns.dailyRuns;
    // Find returns null for an absent list as well as for an unknown level, so the list must exist
    // before the push_back below.
    if (!runs) runs.emplace();
    if (!Find(levelCompleted)) {
        auto run = std::make_shared<DailyRun>();
        run->level = levelCompleted;
        run->completed = true;
        runs->push_back(std::move(run));
    }
    Save();
}

int PersistentDailyLevels::AmountOfCompletedLevels() const {
    const auto& runs = value_.DailyRuns.dailyRuns;
    return runs ? static_cast<int>(runs->size()) : 0;
}

bool PersistentDailyLevels::HasClaimedReward(int level) const {
    auto run = Find(level);
    return run && run->rewardsClaimed;
}

void PersistentDailyLevels::ClaimReward(int level) {
    auto run = Find(level);
    if (!run) return;
    run->rewardsClaimed = true;
    AnalyticsManager::ClaimDailyDungeonEndReward(ProfileManager::DaysLoggedIn());
    Save();
}

void PersistentDailyLevels::SetDailyRewards(std::vector<std::shared_ptr<DailyRewardGroup>> rewards) {
    value_.DailyRuns.dailyRewards = std::move(rewards);  // taken by value, so the stored list itself is safe
    Save();
}

std::shared_ptr<RewardWrapper> PersistentDailyLevels::GetDailyReward(int level) const {
    const auto& groups = value_.DailyRuns.dailyRewards;
    // Only an absent list is logged; a list that is present but has no matching group gives null
    // silently.
    if (!groups) {
        platform::Log::Error("Daily rewards list is empty, cannot get a reward");
        return nullptr;
    }
    // The pointer aims at the group's Rewards member but shares ownership of the whole group, so
    // the rewards stay valid after SetDailyRewards replaces the list.
    for (const auto& group : *groups)
        if (group && group->LevelReceivedAt == level) return std::shared_ptr<RewardWrapper>(group, &group->Rewards);
    return nullptr;
}

void PersistentDailyLevels::Reset() {
    if (auto& runs = value_.DailyRuns.dailyRuns) runs->clear();
    Save();
}

}  // namespace game
