#pragma once
// The stored idle-hero missions on offer or running (key "ActiveMissions").

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/missions/MissionData.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentMissions : public PersistentRecord<MissionsContainer> {
public:
    using MissionList = std::vector<std::shared_ptr<MissionData>>;

    explicit PersistentMissions(std::string key)
        : PersistentRecord(std::move(key), MissionsContainer(MissionCollection{})) {}

    /// The live list; none, with a log line, while there is no list.
    MissionList* GetAllSavedMissionData();
    /// The given list becomes the stored list and is saved; none is refused with a warning. Being handed the
    /// stored list itself is safe.
    void UpdateMissionData(const std::optional<MissionList>& missions);
    /// Empties the stored list; nothing is written.
    void Reset();
};

}  // namespace game
