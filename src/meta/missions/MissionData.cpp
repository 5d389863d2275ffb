/*
 * Converts between a record's stored texts and times; asking for the start may fill in its text,
 * while asking for the end changes nothing.
 */
#include "meta/missions/MissionData.h"

namespace game {

platform::DateTime MissionData::MissionStartDateTime() {
    if (MissionStartTime.empty()) SetMissionStartDateTime(platform::DateTime::Now());
    return platform::DateTime::ParseExact(MissionStartTime, DatePattern).value_or(platform::DateTime::MinValue());
}

platform::DateTime MissionData::MissionEndDateTime() const {
    return platform::DateTime::ParseExact(MissionEndTime, DatePattern).value_or(platform::DateTime::MinValue());
}

}  // namespace game
