/*
 * Turns an amount of experience into a level through the shared table and lists that level as
 * claimed, once, in a list made on first use.
 */
#include "playerdata/PersistentUserLevelTracking.h"

#include <algorithm>

#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Log.h"

namespace game {

void PersistentUserLevelTracking::PlayerSaveNewLevel(int exp, bool save) {
    auto table = UserExpRewardsConfig::Instance();
    const int level = table ? table->GetLevelfromExp(exp) : 0;
    auto& list = value_.LevelUprewardsList;
    if (!list) list.emplace();
    // The test is on the level, so two amounts of experience that reach the same level add one
    // entry.
    if (std::any_of(list->begin(), list->end(),
                    [level](const auto& entry) { return entry && entry->level == level; })) {
        platform::Log::Info("trying to claim oldreward");
        return;
    }
    auto entry = std::make_shared<LevelUpRewards>();
    entry->level = level;
    entry->claimed = true;
    list->push_back(std::move(entry));
    if (save) Save();
}

int PersistentUserLevelTracking::GetLastClaimedLevel() const {
    // The scan keeps the maximum, so the order of claims does not matter: 2, 5, 3 gives 5.
    int last = 0;
    if (const auto& list = value_.LevelUprewardsList)
        for (const auto& entry : *list)
            if (entry) last = std::max(last, entry->level);
    return last;
}

}  // namespace game
