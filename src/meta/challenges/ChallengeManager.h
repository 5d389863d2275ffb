#pragma once
// Turns game events into challenge progress: each report advances, through the stored data, every endless and
// daily definition of that kind whose target matches, each definition once. It holds no state of its own:
// definitions are in ChallengeConfig and progress in the two stored challenge records.
//
// TODO(#11): the enemy, damage, talent and chest forms, the kill-before-hit streaks, SaveChallenges and
// the claims.

#include "combat/enemies/EnemyTypes.h"
#include "combat/perks/Perks.h"
#include "economy/chests/ChestTypes.h"
#include "foundation/Singleton.h"
#include "heroes/items/WeaponID.h"
#include "meta/challenges/ChallengeTypes.h"

namespace game {

class ChallengeManager : public Singleton::Only<ChallengeManager> {
public:
    using ChallengeTypes = game::ChallengeTypes;

    /// `Collect` (not written), `Upgrade` and `Equip` (written at once), matched on the definition's ItemTarget;
    /// other kinds change nothing.
    void UpdateChallenge(ChallengeTypes type, int amount, WeaponID item);
    /// `Completion` and `CompletionWithoutDamage`, matched on LevelTarget and written at once; other kinds change
    /// nothing.
    void UpdateChallenge(ChallengeTypes type, int amount, int level);
    /// `Kill`, `KillBeforeHit` and `KillBeforeHitInLevel`.
    void UpdateChallenge(ChallengeTypes /*type*/, int /*amount*/, EnemyTypes /*enemy*/, int /*level*/) {}  // TODO(#7)
    /// `Damage`.
    void UpdateChallenge(ChallengeTypes /*type*/, float /*amount*/) {}  // TODO(#7)
    /// `Perk`, matched on PerkTarget, not written; other kinds change nothing.
    void UpdateChallenge(ChallengeTypes type, int amount, Perks perk);
    /// `Open`, matched on the chest kind.
    void UpdateChallenge(ChallengeTypes /*type*/, int /*amount*/, ChestTypes /*chest*/) {}  // TODO(#11)
};

}  // namespace game
