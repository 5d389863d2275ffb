/*
 * Gives each interface sound a fixed number and passes the same names to JSON_ENUM, so a new sound
 * has to be added to both lists.
 */
#pragma once
// The interface sounds (`UISoundManager::UISound`) that any subsystem plays through UISoundManager::PlaySound.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

// None sits at 16, in the middle of the range, so it cannot serve as an end marker or a count; the
// values run from 0 to 20.
enum class UISound : std::int32_t {
    ButtonClick1 = 0,
    ButtonClick2 = 1,
    ButtonClick3 = 2,
    RewardSound1 = 3,
    RewardSound2 = 4,
    RewardSound3 = 5,
    BattleSound1 = 6,
    ArmourSound1 = 7,
    ArmourSound2 = 8,
    IslandSelectSound = 9,
    TalentUpgradeSound = 10,
    DownSound = 11,
    ReleaseSound = 12,
    ForgeAnimation = 13,
    ForgeStats = 14,
    EquipItemSound = 15,
    None = 16,
    OpenChallengeMenu = 17,
    PerkChosen = 18,
    LevelEndComplete = 19,
    LevelEndDeath = 20,
};
JSON_ENUM(UISound, ButtonClick1, ButtonClick2, ButtonClick3, RewardSound1, RewardSound2, RewardSound3, BattleSound1,
          ArmourSound1, ArmourSound2, IslandSelectSound, TalentUpgradeSound, DownSound, ReleaseSound, ForgeAnimation,
          ForgeStats, EquipItemSound, None, OpenChallengeMenu, PerkChosen, LevelEndComplete, LevelEndDeath);

}  // namespace game
