#pragma once
// The mission table: every mission the game can offer, grouped by user level, read once after the profile has
// loaded, with the lookups by title and the random draw of offers. The rows' `IsActive` flags are its only
// run-time change; the mission manager sets them from the running missions.

#include <span>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/missions/CharacterMissionModifiers.h"
#include "meta/missions/MissionData.h"
#include "meta/missions/MissionsConfigData.h"

namespace game {

class MissionConfig : public Singleton::DoNotDestroy<MissionConfig> {
public:
    using MissionBasicInfo = game::MissionBasicInfo;
    using MissionsConfigData = game::MissionsConfigData;
    using MissionRewards = game::MissionRewards;
    using CharacterMissionModifiers = game::CharacterMissionModifiers;
    using MissionData = game::MissionData;
    using MissionCollection = game::MissionCollection;
    using MissionsContainer = game::MissionsContainer;

    static constexpr std::string_view CONFIG_NAME = "MissionsDataConfig";

    /// The table in configuration order; none until loaded, or when no key had a list.
    std::optional<std::vector<MissionsConfigData>> preDefinedMissions;

    bool IsConfigLoaded() const { return isConfigLoaded_; }

    /// Reads "MissionsDataConfig" and its continuation keys, then sets IsConfigLoaded.
    void Init();

    /// At most `missionCount` rows of the user level's band in random order, none of them titled like a row on
    /// the exclude list and no title twice.
    std::vector<MissionsConfigData> GetRandomMissionsList(int userLevel, int missionCount,
                                                          std::span<const MissionsConfigData> excludeList) const;
    /// A copy of the first row with that title; an empty row when there is none.
    MissionsConfigData GetMissionData(const MissionBasicInfo& basicInfo) const;
    /// The mercenary price of the row with that title; 0 when there is none.
    int GetMissionGoldCost(const MissionBasicInfo& basicInfo) const;
    /// The index of the row with that title, or -1.
    int FindMissionDataIndex(const MissionBasicInfo& basicInfo) const;
    /// Marks the row with that title running or not; an unknown title changes nothing.
    void UpdateMissionStatus(const MissionBasicInfo& basicInfo, bool isActive);

private:
    bool isConfigLoaded_ = false;
};

}  // namespace game
