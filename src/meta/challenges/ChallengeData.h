#pragma once
// One challenge definition: its key, title term, target and the reward a claim pays. Only the target fields that
// its kind matches count; the others are ignored.

#include <string>

#include "combat/enemies/EnemyTypes.h"
#include "combat/perks/Perks.h"
#include "economy/chests/ChestTypes.h"
#include "economy/rewards/RewardWrapper.h"
#include "heroes/items/WeaponID.h"
#include "heroes/talents/TalentIds.h"
#include "meta/challenges/ChallengeTypes.h"
#include "platform/json/Fields.h"

namespace game {

class ChallengeData {
public:
    std::string ChallengeID;  // stored progress is matched to the definition by this key
    std::string Name;         // term of the title
    std::string Description;  // not shown
    int target = 0;
    EnemyTypes EnemyTarget = EnemyTypes{};  // Kill, KillBeforeHitInLevel
    ChallengeTypes type = ChallengeTypes::Kill;
    WeaponID ItemTarget = WeaponID{};                  // Collect, Upgrade, Equip
    ChestTypes ChestTarget = ChestTypes::CommonChest;  // Open
    Perks PerkTarget = Perks{};                        // Perk
    TalentIds TalentTarget = TalentIds{};              // Talent
    int LevelTarget = 0;                               // Completion, CompletionWithoutDamage, KillBeforeHitInLevel
    RewardWrapper Rewards;

    JSON_FIELDS(ChallengeData, ChallengeID, Name, Description, target, EnemyTarget, type, ItemTarget, ChestTarget,
                PerkTarget, TalentTarget, LevelTarget, Rewards);
};

}  // namespace game
