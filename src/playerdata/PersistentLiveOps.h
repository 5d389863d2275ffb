#pragma once
// The stored seen and claimed state of the live-ops messages (key "SavedLiveOps"), one entry per message.

#include <memory>
#include <string>

#include "meta/liveops/SavedLiveOpsMessage.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct LiveOpsContainer {
    SavedLiveOpsMessages Messages;

    JSON_FIELDS(LiveOpsContainer, Messages);
};

class PersistentLiveOps : public PersistentRecord<LiveOpsContainer> {
public:
    explicit PersistentLiveOps(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Marks the message seen, listing it when new; saves.
    void SaveMessageSeen(int messageID);
    /// Marks the message claimed (a new one also seen); saves.
    void MessageRewardClaimed(int messageID);
    bool IsMessageSeen(int messageID) const;
    bool IsMessageClaimed(int messageID) const;
    /// Empties the list; nothing is written.
    void Reset();
    int AmountOfSavedMessages() const;

private:
    std::shared_ptr<SavedLiveOpsMessage> Find(int messageID) const;
    std::shared_ptr<SavedLiveOpsMessage> FindOrAdd(int messageID);
};

}  // namespace game
