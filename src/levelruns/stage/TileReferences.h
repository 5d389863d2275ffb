#pragma once
// The stage scene's tile anchor, on the object tagged "Tiles": every tile of a level is created under
// PresetSpawnPoint.SpawnPoints, and PresetSpawnPoint.Waypoint is the guide waypoint of every arena.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

struct WaypointAndSpawnPoint {
    platform::Ref<platform::Object> Waypoint;
    platform::Ref<platform::Object> SpawnPoints;  // the parent of the preset spawn points
};

struct WaypointAndSpawnPoints {
    platform::Ref<platform::Object> Waypoint;
    std::vector<platform::Ref<platform::Object>> SpawnPoints;
};

class TileReferences : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> Geometry;
    platform::Ref<platform::Object> GateGeometry;
    std::vector<platform::Ref<platform::Object>> WaypointsInOrder;
    std::vector<WaypointAndSpawnPoints> WaypointsInOrderWithSpawnPoints;
    WaypointAndSpawnPoint PresetSpawnPoint;
};

}  // namespace game
