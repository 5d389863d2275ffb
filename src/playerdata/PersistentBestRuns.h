#pragma once
// The stored best runs of the story levels (key "SavedBestRuns"): per level the most arenas completed in one run,
// the perks of the first recorded run and the arena-milestone rewards claimed. Records are only added, and the
// arena count only rises, except through ResetRewards.

#include <string>
#include <vector>

#include "meta/milestones/BestRun.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentBestRuns : public PersistentRecord<BestRunsContainer> {
public:
    explicit PersistentBestRuns(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Raises the level's arena count when the new one is greater, or records the level with a copy of the perks.
    /// Saves whether or not anything changed.
    void PlayerSaveBestRun(int levelCompleted, int arenasCompleted, const std::vector<Perks>& perksUsed);
    /// The level's arena count; 0 when it has no record.
    int FindLevelProgress(int level) const;
    /// Records the level's milestone for `arena` as claimed (a second claim adds a second entry); nothing for a
    /// level without a record.
    void SaveClaimedReward(int level, int arena, bool save);
    /// Whether the level holds a claim entry for `arena`, whatever its flag.
    bool CheckClaimedRewardsList(int level, int arena) const;
    /// Every level record back to 0 arenas and no claims; saves.
    void ResetRewards();

private:
    std::shared_ptr<LevelRun> Find(int level) const;
};

}  // namespace game
