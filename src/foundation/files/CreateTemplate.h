#pragma once
// A component for the content tools that make stage and tile templates; in the game both operations do nothing.

#include "platform/scene/Component.h"

namespace game {

class CreateTemplate : public platform::Component {
public:
    void CreateNewStageTemplate() {}
    void CreateNewTileTemplate() {}
};

}  // namespace game
