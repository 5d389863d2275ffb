/*
 * Holds a list of shared challenge entries and reads stored JSON in one of two ways, chosen by
 * reading_: taken as it stands, or folded by id into the entries already in the list. Lookups and
 * progress also go by id and skip null entries.
 */
#include "playerdata/PersistentChallenges.h"

#include <algorithm>

namespace game {

ChallengeProgressDto PersistentChallenges::FromJson(const std::string& value) {
    // The qualified call picks the base parser; an unqualified one would call this method again
    // without end.
    ChallengeProgressDto stored = PersistentRecord::FromJson(value);
    if (reading_ == Reading::AsStored) return stored;
    ChallengeProgressDto result(value_.challenges);  // the same entries: folding changes them in place
    for (const ChallengeRef& saved : stored.challenges) {
        if (!saved) continue;
        // Matching is by id: a saved challenge that is no longer in the list is dropped, and a
        // listed one without saved data keeps its state.
        for (const ChallengeRef& configured : result.challenges)
            if (configured && configured->id == saved->id) configured->AddProgress(saved->progress, saved->Claimed);
    }
    return result;
}

void PersistentChallenges::ProgressChallenge(const std::string& challenge, int amount, bool autoSave) {
    // Advances every entry with this id, whereas GetChallenge returns just the first. An unknown
    // id changes nothing, yet still saves when `autoSave` is set.
    for (const ChallengeRef& entry : value_.challenges)
        if (entry && entry->id == challenge) entry->AddProgress(amount);
    if (autoSave) Save();
}

PersistentChallenges::ChallengeRef PersistentChallenges::GetChallenge(const std::string& challengeId) const {
    auto it = std::find_if(value_.challenges.begin(), value_.challenges.end(),
                           [&](const ChallengeRef& entry) { return entry && entry->id == challengeId; });
    return it == value_.challenges.end() ? nullptr : *it;
}

int PersistentChallenges::GetProgress(const std::string& challengeId) const {
    ChallengeRef entry = GetChallenge(challengeId);
    return entry ? entry->progress : 0;
}

bool PersistentChallenges::ChallengeComplete(const std::string& challenge) const {
    ChallengeRef entry = GetChallenge(challenge);
    return entry && entry->IsCompleted();
}

bool PersistentChallenges::ContainsChallenge(const std::vector<ChallengeRef>& challenges, const std::string& id) {
    return std::any_of(challenges.begin(), challenges.end(),
                       [&](const ChallengeRef& entry) { return entry && entry->id == id; });
}

void PersistentChallenges::ResetAll() {
    for (const ChallengeRef& entry : value_.challenges)
        if (entry) entry->Reset();
    Save();
}

void PersistentChallenges::OverWriteChallenges(std::vector<ChallengeRef> challenges) {
    // Not saved here. When FromJson folds, these are the entries that take up the stored progress,
    // so the list has to be set before that read.
    value_.challenges = std::move(challenges);
}

void PersistentChallenges::SetChallengesFromJson(const std::string& json) {
    // Calls the base parser directly, so the list is replaced whatever reading_ says. Pointers
    // handed out earlier by GetChallenge then no longer belong to the list.
    value_.challenges = PersistentRecord::FromJson(json).challenges;
}

}  // namespace game
