#pragma once
// Tables of chest and trader templates, and the spawners that place a trader or a chest when a tile comes alive.

#include <vector>

#include "economy/chests/ChestTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

class ChestGroupSO {
public:
    struct ChestPrefab {
        ChestTypes ChestType = ChestTypes{};
        const platform::Template* ChestObject = nullptr;
    };
    std::vector<ChestPrefab> ChestPrefabs;

    /// The template of the first entry of that kind; none when there is none.
    const platform::Template* GetChestObject(ChestTypes type) const;
};

class NPCGroupSO {
public:
    struct NPCPrefab {
        game::FairyType FairyType = game::FairyType::Fairy;
        const platform::Template* NPCObject = nullptr;
    };
    std::vector<NPCPrefab> NPCPrefabs;

    const platform::Template* GetNPC(game::FairyType value) const;
};

class ChestSpawner : public platform::Component {
public:
    const ChestGroupSO* chestGroupSO = nullptr;

    void OnCreate() override { SpawnChest(); }
    /// Places nothing: the level builder places the chests of chest tiles itself.
    void SpawnChest() {}
};

class NPCSpawner : public platform::Component {
public:
    const game::NPCGroupSO* NPCGroupSO = nullptr;
    FairyType NPCType = FairyType::Fairy;

    void OnCreate() override { SpawnNPC(); }
    /// Places the trader of NPCType under the spawner.
    void SpawnNPC();
};

}  // namespace game
