#pragma once
// The parts of a tile copy: its scenery and its other dressing, shown and hidden together with the tile. Also the
// spawn-point holders of a tile and the level-scene reference bundle.

#include <vector>

#include "levelruns/stage/TileReferences.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class PropsetReferenceBase : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> Geometry;
    platform::Ref<platform::Object> NonGeometry;

    void SetGeometryVisibility(bool visable) {
        if (Geometry) Geometry->SetActive(visable);
    }
    void SetNonGeometryVisibility(bool visable) {
        if (NonGeometry) NonGeometry->SetActive(visable);
    }
};

/// Marks a chest tile.
class PropSetReferenceChest : public PropsetReferenceBase {};

/// A holder of spawn points: the transforms of its direct children.
class SpawnPointsHolder : public platform::Component {
public:
    std::vector<platform::Ref<platform::Object>> spawnPoints;

    const std::vector<platform::Ref<platform::Object>>& SpawnPoints() const { return spawnPoints; }
    int SpawnLocationCount() const { return static_cast<int>(spawnPoints.size()); }
    /// Fills spawnPoints with the direct children, in child order.
    void GetSpawnPoints() { spawnPoints = Owner().Children(); }
};

class RangedSpawnPoints : public SpawnPointsHolder {};
class MeleeSpawnPoints : public SpawnPointsHolder {};

class RandomSpawnPointsHelper : public platform::Component {
public:
    platform::Ref<game::RangedSpawnPoints> rangedSpawnPoints;
    platform::Ref<game::RangedSpawnPoints> bossSpawnPoints;
    platform::Ref<game::MeleeSpawnPoints> meleeSpawnPoints;

    platform::Ref<game::RangedSpawnPoints> RangedSpawnPoints() const { return rangedSpawnPoints; }
    platform::Ref<game::RangedSpawnPoints> BossSpawnPoints() const { return bossSpawnPoints; }
    platform::Ref<game::MeleeSpawnPoints> MeleeSpawnPoints() const { return meleeSpawnPoints; }

    /// Fills a missing ranged or melee holder from the children; logs one that is still missing.
    void Validate();
};

class PropSetReferences : public PropsetReferenceBase {
public:
    platform::Ref<game::RandomSpawnPointsHelper> randomSpawnPointsHelper;

    platform::Ref<game::RandomSpawnPointsHelper> RandomSpawnPointsHelper() const { return randomSpawnPointsHelper; }
};

class LevelRefrence : public platform::Component {
public:
    platform::Ref<game::TileReferences> tileReferences;
    WaypointAndSpawnPoint presetSpawnPoint;
    platform::Ref<game::RandomSpawnPointsHelper> RandomSpawnPoints;

    platform::Ref<game::TileReferences> TileReferences() const { return tileReferences; }
    const WaypointAndSpawnPoint& PresetSpawnPoint() const { return presetSpawnPoint; }
    /// Warns when the tile references are not wired.
    void Validate();
};

/// The world-space texts of the level select.
class WorldCanvasReferences : public platform::Component {
public:
    platform::Ref<platform::Object> LevelName;
    platform::Ref<platform::Object> LevelDiscription;
};

}  // namespace game
