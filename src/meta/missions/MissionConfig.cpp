/*
 * Loads the mission table and answers lookups and random draws from it. Titles join everything:
 * the lookups share one linear search that stops at the first match, and the draw compares titles
 * to avoid repeats. Rows are handed out as copies, so UpdateMissionStatus is the way to change a
 * row held here.
 */
#include "meta/missions/MissionConfig.h"

#include <algorithm>
#include <cstdint>

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace game {

void MissionConfig::Init() {
    // A missing first key gives an empty table; its continuations are read all the same.
    preDefinedMissions = Configuration::LoadSplitTable<MissionsConfigData>(std::string(CONFIG_NAME))
                             .value_or(std::vector<MissionsConfigData>{});
    isConfigLoaded_ = true;
}

std::vector<MissionsConfigData> MissionConfig::GetRandomMissionsList(
    int userLevel, int missionCount, std::span<const MissionsConfigData> excludeList) const {
    if (!preDefinedMissions) {
        HSDebug::Log("List is Null");
        return {};
    }
    // The band is the highest PlayerLevel in the table that is not above the user's level. With
    // rows at 1, 5 and 10, user level 7 draws from the rows at 5. Starting at 1 means that user
    // level 0 still gets the first band.
    int band = 1;
    for (const MissionsConfigData& row : *preDefinedMissions)
        if (row.PlayerLevel <= userLevel && row.PlayerLevel > band) band = row.PlayerLevel;

    struct Keyed {
        std::uint32_t key;
        const MissionsConfigData* row;
    };
    // The entries point into the table, which this call does not change, so sorting moves small
    // keys instead of whole rows.
    std::vector<Keyed> pool;
    for (const MissionsConfigData& row : *preDefinedMissions)
        if (row.PlayerLevel == band) pool.push_back({0, &row});
    HSDebug::Log(platform::Format("userLevel {0},missionCount {1} closest {2}", userLevel, missionCount, band));

    // Each row gets one random key from the shared source; a stable sort keeps the pool order among equal keys.
    for (Keyed& entry : pool) entry.key = platform::Random::Shared().NextUInt32() >> 1;
    std::stable_sort(pool.begin(), pool.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    std::vector<MissionsConfigData> drawn;
    for (const Keyed& entry : pool) {
        // Tested before a row is added, so a count of zero or less gives an empty list.
        if (static_cast<int>(drawn.size()) >= missionCount) break;
        const std::string& title = entry.row->MissionInfo.Title;
        auto sameTitle = [&](const MissionsConfigData& other) { return other.MissionInfo.Title == title; };
        if (std::any_of(excludeList.begin(), excludeList.end(), sameTitle)) continue;
        // Excluding by title also covers a band that lists one title in several rows: the row with
        // the lowest key wins.
        if (std::any_of(drawn.begin(), drawn.end(), sameTitle)) continue;
        drawn.push_back(*entry.row);
    }
    return drawn;
}

int MissionConfig::FindMissionDataIndex(const MissionBasicInfo& basicInfo) const {
    if (!preDefinedMissions) return -1;
    for (std::size_t i = 0; i < preDefinedMissions->size(); ++i)
        if ((*preDefinedMissions)[i].MissionInfo.Title == basicInfo.Title) return static_cast<int>(i);
    return -1;
}

MissionsConfigData MissionConfig::GetMissionData(const MissionBasicInfo& basicInfo) const {
    const int index = FindMissionDataIndex(basicInfo);
    return index < 0 ? MissionsConfigData{} : preDefinedMissions->at(static_cast<std::size_t>(index));
}

int MissionConfig::GetMissionGoldCost(const MissionBasicInfo& basicInfo) const {
    return GetMissionData(basicInfo).MissionInfo.MissionMercenaryGoldCost;
}

void MissionConfig::UpdateMissionStatus(const MissionBasicInfo& basicInfo, bool isActive) {
    const int index = FindMissionDataIndex(basicInfo);
    if (index < 0) return;
    preDefinedMissions->at(static_cast<std::size_t>(index)).MissionInfo.IsActive = isActive;
}

}  // namespace game
