/*
 * Looks up a message by ID in an optional list and turns the stored state into plain yes-or-no
 * answers, while the two marking calls share one find-or-create step and then save. The questions
 * never create an entry, so asking about an unknown message leaves the record as it was.
 */
#include "playerdata/PersistentLiveOps.h"

#include <algorithm>

namespace game {

std::shared_ptr<SavedLiveOpsMessage> PersistentLiveOps::Find(int messageID) const {
    const auto& list = value_.Messages.messages;
    if (!list) return nullptr;
    // Null elements are skipped before their ID is read; the first match wins.
    auto it =
        std::find_if(list->begin(), list->end(), [messageID](const auto& m) { return m && m->messageID == messageID; });
    return it == list->end() ? nullptr : *it;
}

// The returned pointer shares the listed object, so a flag set by the caller lands in the record
// that Save then writes.
std::shared_ptr<SavedLiveOpsMessage> PersistentLiveOps::FindOrAdd(int messageID) {
    if (auto found = Find(messageID)) return found;
    auto& list = value_.Messages.messages;
    if (!list) list.emplace();
    auto message = std::make_shared<SavedLiveOpsMessage>();
    message->messageID = messageID;
    message->seen = true;
    list->push_back(message);
    return message;
}

void PersistentLiveOps::SaveMessageSeen(int messageID) {
    FindOrAdd(messageID)->seen = true;
    Save();
}

void PersistentLiveOps::MessageRewardClaimed(int messageID) {
    FindOrAdd(messageID)->claimed = true;
    Save();
}

bool PersistentLiveOps::IsMessageSeen(int messageID) const {
    auto message = Find(messageID);
    return message && message->seen;
}

bool PersistentLiveOps::IsMessageClaimed(int messageID) const {
    auto message = Find(messageID);
    return message && message->claimed;
}

void PersistentLiveOps::Reset() {
    if (auto& list = value_.Messages.messages) list->clear();
}

int PersistentLiveOps::AmountOfSavedMessages() const {
    const auto& list = value_.Messages.messages;
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace game
