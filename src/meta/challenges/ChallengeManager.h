#pragma once
// Turns game events into challenge progress and pays claimed challenges. Each report advances, through the stored
// data, every endless and daily definition of that kind whose target matches, each definition once. It holds no
// state of its own: definitions are in ChallengeConfig and progress in the two stored challenge records.
//
// Combat reports (kills, streaks, damage, perks, chests) are not written at once; the next written report, claim
// or SaveChallenges after a cleared arena carries them to the backend.

#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "combat/perks/Perks.h"
#include "economy/chests/ChestTypes.h"
#include "foundation/Singleton.h"
#include "heroes/items/WeaponID.h"
#include "heroes/talents/TalentIds.h"
#include "meta/challenges/ChallengeData.h"
#include "meta/challenges/ChallengeTypes.h"

namespace game {

class PersistentChallenges;

class ChallengeManager : public Singleton::Only<ChallengeManager> {
public:
    using ChallengeTypes = game::ChallengeTypes;

    /// `Kill` (matched on EnemyTarget; the level is not matched), `KillBeforeHit` (no match) and
    /// `KillBeforeHitInLevel` (EnemyTarget and LevelTarget). For the two streak kinds `amount` is the run's kills
    /// since the hero was last hit, and an entry below it advances by exactly 1.
    void UpdateChallenge(ChallengeTypes type, int amount, EnemyTypes enemy, int level);
    /// `Damage`: the amount with its fraction cut off.
    void UpdateChallenge(ChallengeTypes type, float amount);
    /// `Collect` (not written), `Upgrade` and `Equip` (written at once), matched on the definition's ItemTarget;
    /// other kinds change nothing.
    void UpdateChallenge(ChallengeTypes type, int amount, WeaponID item);
    /// `Talent`, matched on TalentTarget and written at once.
    void UpdateChallenge(ChallengeTypes type, int amount, TalentIds talent);
    /// `Completion` and `CompletionWithoutDamage`, matched on LevelTarget and written at once; other kinds change
    /// nothing.
    void UpdateChallenge(ChallengeTypes type, int amount, int level);
    /// `Perk`, matched on PerkTarget.
    void UpdateChallenge(ChallengeTypes type, int amount, Perks perk);
    /// `Open`, matched on ChestTarget.
    void UpdateChallenge(ChallengeTypes type, int amount, ChestTypes chest);

    /// Writes the endless and then the daily record as they stand (after every cleared arena).
    void SaveChallenges();

    /// The stored daily or endless list, or none before the persistence has been given its lists.
    static PersistentChallenges* StoredList(bool daily);

    /// The definitions in order, keeping only the first of each ChallengeID.
    static std::vector<ChallengeData> RemoveDuplicates(const std::vector<ChallengeData>& challenges);

    /// Pays one challenge of the daily (`isDaily`) or endless list: every entry with that id in that list is
    /// marked claimed, both records are written, and the definition's coins, gems and items are paid once; a
    /// chest opens in the reveal. Returns whether it paid: false for an entry already claimed, or an id without
    /// an entry or a definition. Completion is the screen's to check.
    bool ClaimChallengeReward(const std::string& challengeId, bool isDaily);
};

}  // namespace game
