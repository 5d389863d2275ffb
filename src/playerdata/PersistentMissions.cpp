/*
 * Hands out the stored mission list for changes in place and replaces it as a whole, saving only
 * on replacement; a list changed through the pointer needs a save of its own.
 */
#include "playerdata/PersistentMissions.h"

#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"

namespace game {

PersistentMissions::MissionList* PersistentMissions::GetAllSavedMissionData() {
    auto& list = value_.MissionCollection.MissionData;
    if (!list) {
        platform::Log::Info("No Saved Missions Available");
        return nullptr;
    }
    // Points at the list inside the record, so UpdateMissionData changes what the caller sees
    // through it.
    return &*list;
}

void PersistentMissions::UpdateMissionData(const std::optional<MissionList>& missions) {
    if (!missions) {
        HSDebug::LogWarning("Null list Returning");
        return;
    }
    MissionList copy = *missions;  // the argument may be the stored list itself
    value_.MissionCollection.MissionData = std::move(copy);
    Save();
}

void PersistentMissions::Reset() {
    if (auto& list = value_.MissionCollection.MissionData) list->clear();
}

}  // namespace game
