#pragma once
// What identifies a mission (`MissionConfig::MissionBasicInfo`): its kind, the mercenary's gold cost, its title
// (the mission's identity in table and records) and its length in seconds. `IsActive` is a run-time flag that
// is never read from tuning nor stored.

#include <string>

#include "meta/missions/MissionType.h"
#include "platform/json/Fields.h"

namespace game {

struct MissionBasicInfo {
    MissionType MissionID = MissionType::UNDEFINED;
    int MissionMercenaryGoldCost = 0;
    std::string Title;
    float Duration = 0;
    bool IsActive = false;  // not stored

    JSON_FIELDS(MissionBasicInfo, MissionID, MissionMercenaryGoldCost, Title, Duration);
};

}  // namespace game
