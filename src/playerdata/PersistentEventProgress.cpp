/*
 * Tracks one run per event, found by event id, with its best arena count, claimed arena rewards
 * and bought shop items. The run list and the two lists inside each run are optional: readers take
 * an absent one as empty, writers create it on first use. Saving an arena count or a purchase can
 * create a run, but claiming a reward needs one that exists.
 */
#include "playerdata/PersistentEventProgress.h"

#include <algorithm>

namespace game {

std::shared_ptr<EventRun> PersistentEventProgress::Find(int eventID) const {
    const auto& runs = value_.AllPlayedEvents.eventRuns;
    if (!runs) return nullptr;
    auto it = std::find_if(runs->begin(), runs->end(), [eventID](const auto& r) { return r && r->eventID == eventID; });
    return it == runs->end() ? nullptr : *it;
}

void PersistentEventProgress::SaveEventRun(int eventID, int arenasCompleted) {
    auto& runs = value_.AllPlayedEvents.eventRuns;
    if (!runs) runs.emplace();
    if (auto run = Find(eventID)) {
        // Keeps the best result: with 5 stored, a run of 3 leaves 5 and a run of 7 raises it to 7.
        if (arenasCompleted > run->arenasCompleted) run->arenasCompleted = arenasCompleted;
    } else {
        auto fresh = std::make_shared<EventRun>();
        fresh->eventID = eventID;
        fresh->arenasCompleted = arenasCompleted;
        runs->push_back(std::move(fresh));
    }
    Save();
}

int PersistentEventProgress::FindEventProgress(int eventID) const {
    auto run = Find(eventID);
    return run ? run->arenasCompleted : 0;
}

void PersistentEventProgress::SaveClaimedReward(int eventID, int arena, bool save) {
    auto run = Find(eventID);
    if (!run) return;
    // A run made by either SaveEventRun or SaveBoughtShopItem gets no claim list there, so the
    // first claim makes it.
    if (!run->claimedrewardsList) run->claimedrewardsList.emplace();
    auto claim = std::make_shared<Claimedrewards>();
    claim->areaNumberRewardGained = arena;
    claim->claimed = true;
    run->claimedrewardsList->push_back(std::move(claim));
    if (save) Save();
}

bool PersistentEventProgress::CheckClaimedRewardsList(int eventID, int arena) const {
    auto run = Find(eventID);
    if (!run || !run->claimedrewardsList) return false;
    const auto& claims = *run->claimedrewardsList;
    // The presence of an entry for the arena counts as the claim; its `claimed` flag is not read.
    return std::any_of(claims.begin(), claims.end(),
                       [arena](const auto& claim) { return claim && claim->areaNumberRewardGained == arena; });
}

void PersistentEventProgress::SaveBoughtShopItem(int eventID, int item, bool save) {
    auto& runs = value_.AllPlayedEvents.eventRuns;
    if (!runs) runs.emplace();
    if (auto run = Find(eventID)) {
        if (!run->purchasesRewards) run->purchasesRewards.emplace();
        run->purchasesRewards->push_back(item);
    } else {
        auto fresh = std::make_shared<EventRun>();
        fresh->eventID = eventID;
        // A run first made by a purchase starts with this one item and leaves the arena count at
        // EventRun's default.
        fresh->purchasesRewards = std::vector<int>{item};
        runs->push_back(std::move(fresh));
    }
    if (save) Save();
}

bool PersistentEventProgress::CheckBoughtShopItem(int eventID, int item) const {
    auto run = Find(eventID);
    if (!run || !run->purchasesRewards) return false;
    const auto& bought = *run->purchasesRewards;
    return std::find(bought.begin(), bought.end(), item) != bought.end();
}

void PersistentEventProgress::ResetRewards() {
    if (auto& runs = value_.AllPlayedEvents.eventRuns) {
        for (const auto& run : *runs) {
            if (!run) continue;
            run->arenasCompleted = 0;
            // Replaces any old claims with a new empty list, and also gives one to a run that had
            // none.
            run->claimedrewardsList.emplace();
        }
    }
    Save();
}

void PersistentEventProgress::Reset() {
    if (auto& runs = value_.AllPlayedEvents.eventRuns) runs->clear();
}

int PersistentEventProgress::AmountOfSavedMessages() const {
    const auto& runs = value_.AllPlayedEvents.eventRuns;
    // Counts the stored event runs, null entries included.
    return runs ? static_cast<int>(runs->size()) : 0;
}

}  // namespace game
