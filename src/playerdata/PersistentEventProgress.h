#pragma once
// The stored progress of the timed events (key "SavedEventProgress"): per event the most arenas completed in one
// run, the arena rewards claimed and the event-shop items bought.

#include <memory>
#include <string>

#include "meta/events/AllPlayedEvents.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct PlayedEventsContainer {
    game::AllPlayedEvents AllPlayedEvents;

    JSON_FIELDS(PlayedEventsContainer, AllPlayedEvents);
};

class PersistentEventProgress : public PersistentRecord<PlayedEventsContainer> {
public:
    explicit PersistentEventProgress(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Makes the event's run, or raises its arena count when the new one is greater; saves either way.
    void SaveEventRun(int eventID, int arenasCompleted);
    int FindEventProgress(int eventID) const;
    /// Appends a claim for `arena` to the event's run (no test for one); nothing for an event without a run.
    void SaveClaimedReward(int eventID, int arena, bool save);
    bool CheckClaimedRewardsList(int eventID, int arena) const;
    /// Records `item` as bought, making the event's run when it has none (also when listed already).
    void SaveBoughtShopItem(int eventID, int item, bool save);
    bool CheckBoughtShopItem(int eventID, int item) const;
    /// Every run back to 0 arenas and no claims; the bought items stay. Saves.
    void ResetRewards();
    /// Removes every run; nothing is written.
    void Reset();
    int AmountOfSavedMessages() const;

private:
    std::shared_ptr<EventRun> Find(int eventID) const;
};

}  // namespace game
