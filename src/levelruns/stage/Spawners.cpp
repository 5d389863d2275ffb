/*
 * Looks up templates by kind in small tables and places a trader under its spawner. In both tables
 * the first matching entry wins and an unlisted kind gives null.
 */
#include "levelruns/stage/Spawners.h"

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"

namespace game {

const platform::Template* ChestGroupSO::GetChestObject(ChestTypes type) const {
    for (const ChestPrefab& prefab : ChestPrefabs)
        if (prefab.ChestType == type) return prefab.ChestObject;
    return nullptr;
}

const platform::Template* NPCGroupSO::GetNPC(game::FairyType value) const {
    for (const NPCPrefab& prefab : NPCPrefabs)
        if (prefab.FairyType == value) return prefab.NPCObject;
    return nullptr;
}

void NPCSpawner::SpawnNPC() {
    const platform::Template* npc = NPCGroupSO ? NPCGroupSO->GetNPC(NPCType) : nullptr;
    platform::Ref<platform::Object> copy;
    if (npc) copy = platform::Instantiate(*npc, Owner().Position(), Owner().Rotation(), &Owner());
    // One branch covers a missing table, an unlisted NPCType and a failed copy; past it npc cannot
    // be null.
    if (!copy) {
        HSDebug::Log("issue With Spawn", Owner());
        ScreenConsole::Log("issue With Spawn");
        return;
    }
    HSDebug::Log("Spawned " + npc->name, Owner());
    ScreenConsole::Log("Spawned " + npc->name);
}

}  // namespace game
