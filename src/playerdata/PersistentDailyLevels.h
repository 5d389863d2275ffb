#pragma once
// The stored daily-level progress (key "SavedDailyLevels"): which daily levels were completed, whether each
// reward was claimed, and the reward groups of the current daily set. At most one run per daily level.

#include <memory>
#include <string>
#include <vector>

#include "levelruns/daily/DailyRuns.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentDailyLevels : public PersistentRecord<DailyRunsContainer> {
public:
    explicit PersistentDailyLevels(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Records the level as completed unless it is already; saves either way.
    void CompleteDailyLevel(int levelCompleted);
    int AmountOfCompletedLevels() const;
    bool HasClaimedReward(int level) const;
    /// Marks the level's reward claimed, reports it and saves; nothing for a level without a run.
    void ClaimReward(int level);
    /// The given groups replace the stored ones; saves. The list may be the stored one itself.
    void SetDailyRewards(std::vector<std::shared_ptr<DailyRewardGroup>> rewards);
    /// The rewards of the first group of that level; none when none matches (an error line when there are no
    /// groups at all).
    std::shared_ptr<RewardWrapper> GetDailyReward(int level) const;
    /// Empties the run list; the reward groups stay. Saves.
    void Reset();

private:
    std::shared_ptr<DailyRun> Find(int level) const;
};

}  // namespace game
