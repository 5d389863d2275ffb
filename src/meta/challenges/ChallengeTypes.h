#pragma once
// The kinds of challenge; their numbers are what the tables hold. `ChallengeManager` has an alias.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class ChallengeTypes : std::int32_t {
    Kill = 0,
    Damage = 1,
    Collect = 2,
    Upgrade = 3,
    Talent = 4,
    Completion = 5,
    Perk = 6,
    Open = 7,
    Equip = 8,
    KillBeforeHit = 9,
    TalentUpgrade = 10,
    CompletionWithoutDamage = 11,
    KillBeforeHitInLevel = 12,
};
JSON_ENUM(ChallengeTypes, Kill, Damage, Collect, Upgrade, Talent, Completion, Perk, Open, Equip, KillBeforeHit,
          TalentUpgrade, CompletionWithoutDamage, KillBeforeHitInLevel);

}  // namespace game
