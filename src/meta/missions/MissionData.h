#pragma once
// One launched mission, running or finished and not yet claimed, and the list of them stored under
// "ActiveMissions". Times are local wall-clock texts in the invariant pattern "MM/dd/yyyy HH:mm:ss", with no zone.
// The notification slot, the skip cost and its next reduction are run-time state and are not stored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/core/DateTime.h"
#include "platform/json/Fields.h"

namespace game {

class MissionData {
public:
    static constexpr std::string_view DatePattern = "MM/dd/yyyy HH:mm:ss";

    game::MissionBasicInfo MissionBasicInfo;
    float SuccessChanceWithModifier = 0;
    bool IsActive = false;
    CharacterTypes ActiveHero = CharacterTypes::UNDEFINED;  // UNDEFINED: a mercenary
    bool IsClaimed = false;
    std::string MissionStartTime;
    std::string MissionEndTime;
    bool IsSuccess = false;
    std::string NotificationID;
    int CurrentGemCostToSkip = 0;
    platform::DateTime NextReductionTime;

    JSON_FIELDS(MissionData, MissionBasicInfo, SuccessChanceWithModifier, IsActive, ActiveHero, IsClaimed,
                MissionStartTime, MissionEndTime, IsSuccess);

    /// The launch time; while its text is empty, reading it first writes the current local time into it.
    platform::DateTime MissionStartDateTime();
    void SetMissionStartDateTime(platform::DateTime value) { MissionStartTime = value.ToString(DatePattern); }
    /// The end time; an unreadable or empty text reads as the earliest date.
    platform::DateTime MissionEndDateTime() const;
    void SetMissionEndDateTime(platform::DateTime value) { MissionEndTime = value.ToString(DatePattern); }
};

/// The manager's list of launched missions; a new collection has no list until one is assigned.
struct MissionCollection {
    std::optional<std::vector<std::shared_ptr<game::MissionData>>> MissionData;

    JSON_FIELDS(MissionCollection, MissionData);
};

/// The stored form of the list under "ActiveMissions".
struct MissionsContainer {
    game::MissionCollection MissionCollection;

    MissionsContainer() = default;
    explicit MissionsContainer(game::MissionCollection missionCollection)
        : MissionCollection(std::move(missionCollection)) {}

    JSON_FIELDS(MissionsContainer, MissionCollection);
};

}  // namespace game
