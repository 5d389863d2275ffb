#pragma once
// A hero's bonus on missions of one kind, held in the hero's definition: percentage points added to a mission's
// base success chance. `MissionConfig` has an alias.

#include "meta/missions/MissionType.h"
#include "platform/json/Fields.h"

namespace game {

struct CharacterMissionModifiers {
    game::MissionType MissionType = game::MissionType::UNDEFINED;
    float MissionSuccessRate = 0;

    JSON_FIELDS(CharacterMissionModifiers, MissionType, MissionSuccessRate);
};

}  // namespace game
