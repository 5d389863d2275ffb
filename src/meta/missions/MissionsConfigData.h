#pragma once
// A row of the mission table and the mission it describes. The title is a mission's identity everywhere: table
// row, offer, slot and stored record match on an exact, case-sensitive comparison of it. `MissionConfig` has
// aliases for these records.

#include <memory>
#include <string>

#include "economy/rewards/RewardWrapper.h"
#include "meta/missions/MissionType.h"
#include "platform/json/Fields.h"

namespace game {

/// What a mission is; copied into each launched record. `IsActive` is run-time state, never read or stored.
struct MissionBasicInfo {
    MissionType MissionID = MissionType::UNDEFINED;
    int MissionMercenaryGoldCost = 0;
    std::string Title;
    float Duration = 0;  // seconds
    bool IsActive = false;

    JSON_FIELDS(MissionBasicInfo, MissionID, MissionMercenaryGoldCost, Title, Duration);
};

/// What a claim pays. The two rewards are shared by the table row and every copy of it.
struct MissionRewards {
    std::shared_ptr<RewardWrapper> MissionSuccessRewards;
    std::shared_ptr<RewardWrapper> MissionFailRewards;

    JSON_FIELDS(MissionRewards, MissionSuccessRewards, MissionFailRewards);
};

struct MissionsConfigData {
    int PlayerLevel = 0;  // the user-level band of the row
    MissionBasicInfo MissionInfo;
    float BaseSuccessChance = 0;  // percent, before the hero's modifier
    game::MissionRewards MissionRewards;

    JSON_FIELDS(MissionsConfigData, PlayerLevel, MissionInfo, BaseSuccessChance, MissionRewards);
};

}  // namespace game
