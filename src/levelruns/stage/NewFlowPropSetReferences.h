#pragma once
// On the root of every prop-set tile: the parts that the level builder shows, hides and searches, the tile's event
// player and the camera points of an infinite level's tile.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class LevelEventsController;

class NewFlowPropSetReferences : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> Geometry;
    platform::Ref<platform::Object> NonGeometry;  // optional
    platform::Ref<game::LevelEventsController> LevelEventsController;
    std::vector<platform::Ref<platform::Object>> LongRangeCamPoints;
};

}  // namespace game
