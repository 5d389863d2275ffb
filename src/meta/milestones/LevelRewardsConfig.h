#pragma once
// The story milestone table: per story level, the arena milestones that pay a reward once. A milestone with
// ArenaReceivedAt 0 is the level's boss milestone, reached by completing every arena of the level. Timed events
// reuse RewardGroup for their own milestones.

#include <optional>
#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "platform/json/Fields.h"

namespace game {

class LevelRewardsConfig : public Singleton::Only<LevelRewardsConfig> {
public:
    struct RewardGroup {
        int ArenaReceivedAt = 0;        // completed arenas needed; 0 for the boss milestone
        int ArenaReceivedAtVisual = 0;  // the number a row shows; 0 shows ArenaReceivedAt
        RewardWrapper Rewards;

        JSON_FIELDS(RewardGroup, ArenaReceivedAt, ArenaReceivedAtVisual, Rewards);

        /// The number a row shows.
        int ShownNumber() const { return ArenaReceivedAtVisual != 0 ? ArenaReceivedAtVisual : ArenaReceivedAt; }
        /// Whether `arenasCompleted` on a level of `levelArenas` arenas reaches it.
        bool IsReached(int arenasCompleted, int levelArenas) const {
            return arenasCompleted >= (ArenaReceivedAt == 0 ? levelArenas : ArenaReceivedAt);
        }
    };

    struct LevelData {
        int LevelNumber = 0;
        std::vector<RewardGroup> ArenaMilestones;

        JSON_FIELDS(LevelData, LevelNumber, ArenaMilestones);
    };

    std::vector<LevelData> LevelRewardData;
    bool LevelRewardsConfigLoaded = false;

    void OnStart() override;

    /// The first row of that story level, in table order, or none.
    const LevelData* FindLevel(int levelNumber) const;

    /// The milestone rows of a level in the order the level select shows them: every milestone other than the
    /// boss's in table order, then the boss milestone (the last with ArenaReceivedAt 0), when there is one.
    std::vector<RewardGroup> OrderedMilestones(int levelNumber) const;

private:
    void ReadTable();
};

}  // namespace game
