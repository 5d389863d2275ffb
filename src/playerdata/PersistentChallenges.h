#pragma once
// A stored challenge list: the endless challenges under "Challenges" and the daily ones under
// "DailyChallenges", one instance each. The endless list, made with the configured list, folds the stored progress
// into that list when it reads a text, rather than adopting the stored list: stored entries whose id is no longer
// configured are dropped, and a stored target never replaces the configured one. The daily list is the day's draw
// and is read as stored.

#include <memory>
#include <string>
#include <vector>

#include "meta/challenges/ChallengeProgressDto.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentChallenges : public PersistentRecord<ChallengeProgressDto> {
public:
    using ChallengeRef = std::shared_ptr<Challenge>;

    enum class Reading { FoldIntoConfigured, AsStored };

    PersistentChallenges(std::string key, std::vector<ChallengeRef> configured,
                         Reading reading = Reading::FoldIntoConfigured)
        : PersistentRecord(std::move(key), ChallengeProgressDto(std::move(configured))), reading_(reading) {}

    /// Folds the stored progress and claims into the list held now, or takes the stored list as it stands.
    ChallengeProgressDto FromJson(const std::string& value) override;

    /// Advances every entry with that id, held within 0..target (claimed entries too).
    void ProgressChallenge(const std::string& challenge, int amount, bool autoSave);
    int GetProgress(const std::string& challengeId) const;
    ChallengeRef GetChallenge(const std::string& challengeId) const;
    /// Whether the first entry with that id has reached its target; false when there is none.
    bool ChallengeComplete(const std::string& challenge) const;
    std::vector<ChallengeRef>& GetAllChallenges() { return value_.challenges; }
    static bool ContainsChallenge(const std::vector<ChallengeRef>& challenges, const std::string& id);
    void ForceSaveChallenges() { Save(); }
    /// Every progress back to 0; claims stay. Saves.
    void ResetAll();
    /// The given list becomes the record's list (the daily draw); nothing is written.
    void OverWriteChallenges(std::vector<ChallengeRef> challenges);
    /// The list read from `json` becomes the record's list, as stored, with no folding; nothing is written.
    void SetChallengesFromJson(const std::string& json);

private:
    Reading reading_;
};

}  // namespace game
