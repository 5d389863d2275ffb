/*
 * Keeps one record per story level with its best arena count and claimed milestones. The methods
 * look the level up through Find and edit the shared record it returns in place, so a change shows
 * in value_ at once but is stored only by Save.
 */
#include "playerdata/PersistentBestRuns.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"

namespace game {

// Returns the first record of the level, skipping null entries, or null when there is none. The
// pointer shares the stored record, so writing through it changes value_.
std::shared_ptr<LevelRun> PersistentBestRuns::Find(int level) const {
    const auto& runs = value_.BestRun.levelRuns;
    if (!runs) return nullptr;
    auto it = std::find_if(runs->begin(), runs->end(), [level](const auto& run) { return run && run->level == level; });
    return it == runs->end() ? nullptr : *it;
}

void PersistentBestRuns::PlayerSaveBestRun(int levelCompleted, int arenasCompleted,
                                           const std::vector<Perks>& perksUsed) {
    auto& runs = value_.BestRun.levelRuns;
    if (!runs) runs.emplace();
    if (auto run = Find(levelCompleted)) {
        // With 5 arenas stored, a run of 7 raises the count to 7 and a run of 4 leaves it at 5.
        // The perks of the first record stay in either case.
        if (arenasCompleted > run->arenasCompleted) run->arenasCompleted = arenasCompleted;
    } else {
        auto fresh = std::make_shared<LevelRun>();
        fresh->level = levelCompleted;
        fresh->arenasCompleted = arenasCompleted;
        fresh->perksUsed = perksUsed;
        runs->push_back(std::move(fresh));
    }
    Save();
}

int PersistentBestRuns::FindLevelProgress(int level) const {
    auto run = Find(level);
    // A 0 can also come from a record reset by ResetRewards.
    return run ? run->arenasCompleted : 0;
}

void PersistentBestRuns::SaveClaimedReward(int level, int arena, bool save) {
    auto run = Find(level);
    if (!run) return;
    if (!run->ClaimedrewardsList) run->ClaimedrewardsList.emplace();
    auto claim = std::make_shared<Claimedrewards>();
    claim->areaNumberRewardGained = arena;
    claim->claimed = true;
    run->ClaimedrewardsList->push_back(std::move(claim));
    // Reported even when `save` is false, in which case the claim stays in memory until a later
    // Save.
    AnalyticsManager::ClaimProgressRewardStory(level, arena);
    if (save) Save();
}

bool PersistentBestRuns::CheckClaimedRewardsList(int level, int arena) const {
    auto run = Find(level);
    if (!run || !run->ClaimedrewardsList) return false;
    const auto& claims = *run->ClaimedrewardsList;
    return std::any_of(claims.begin(), claims.end(),
                       [arena](const auto& claim) { return claim && claim->areaNumberRewardGained == arena; });
}

void PersistentBestRuns::ResetRewards() {
    if (auto& runs = value_.BestRun.levelRuns) {
        for (const auto& run : *runs) {
            if (!run) continue;
            // The record and its perks remain; a later run of 1 arena counts as a new best.
            run->arenasCompleted = 0;
            run->ClaimedrewardsList.emplace();
        }
    }
    Save();
}

}  // namespace game
