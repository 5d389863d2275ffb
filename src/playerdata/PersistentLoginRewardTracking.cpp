/*
 * Adds a claimed day to an optional list that is created on first use, and finds the latest day by
 * scanning the whole list.
 */
#include "playerdata/PersistentLoginRewardTracking.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace game {

void PersistentLoginRewardTracking::PlayerClaimLoginReward(int Day, bool save) {
    auto& list = value_.LoginRewardsList;
    if (!list) list.emplace();
    if (std::any_of(list->begin(), list->end(), [Day](const auto& entry) { return entry && entry->Day == Day; })) {
        platform::Log::Info("trying to claim oldreward");
        return;
    }
    auto entry = std::make_shared<LoginReward>();
    entry->Day = Day;
    entry->claimed = true;
    list->push_back(std::move(entry));
    if (save) Save();
}

// Takes the maximum, not the last element, as days are listed in claim order: 3, 7, 5 gives 7.
int PersistentLoginRewardTracking::GetLastClaimedLoginReward() const {
    int last = 0;
    if (const auto& list = value_.LoginRewardsList)
        for (const auto& entry : *list)
            if (entry) last = std::max(last, entry->Day);
    return last;
}

}  // namespace game
