#pragma once
// One launched mission (`MissionConfig::MissionData`), running or finished and not yet claimed. Times are
// invariant-culture date texts. The notification slot, the skip cost and its next reduction are not stored.
//
// TODO(#11): the start and end times as dates (`MissionStartDateTime`, `MissionEndDateTime`).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionBasicInfo.h"
#include "platform/core/DateTime.h"

namespace game {

struct MissionData {
    game::MissionBasicInfo MissionBasicInfo;
    float SuccessChanceWithModifier = 0;
    bool IsActive = false;
    CharacterTypes ActiveHero = CharacterTypes::UNDEFINED;
    bool IsClaimed = false;
    std::string MissionStartTime;
    std::string MissionEndTime;
    bool IsSuccess = false;
    std::string NotificationID;      // not stored
    int CurrentGemCostToSkip = 0;    // not stored
    platform::DateTime NextReductionTime;  // not stored

    JSON_FIELDS(MissionData, MissionBasicInfo, SuccessChanceWithModifier, IsActive, ActiveHero, IsClaimed,
                MissionStartTime, MissionEndTime, IsSuccess);
};

/// The launched missions (`MissionConfig::MissionCollection`); the list is absent until one is assigned.
struct MissionCollection {
    std::optional<std::vector<std::shared_ptr<game::MissionData>>> MissionData;

    JSON_FIELDS(MissionCollection, MissionData);
};

/// The stored wrapper of the launched missions (`MissionConfig::MissionsContainer`).
struct MissionsContainer {
    game::MissionCollection MissionCollection;

    MissionsContainer() = default;
    explicit MissionsContainer(game::MissionCollection collection) : MissionCollection(std::move(collection)) {}

    JSON_FIELDS(MissionsContainer, MissionCollection);
};

}  // namespace game
