#pragma once
// The status-effect hub of an enemy body: burn, freeze, electric charge, poison and bleed with their visuals.
//
// TODO(#8): the effects themselves; the bleed entry is what the enemies' machines call now.

#include "platform/scene/Component.h"

namespace game {

class StatusEffect : public platform::Component {
public:
    /// Starts the bleed on this enemy.
    void ApplyBleed() {}  // TODO(#8)
};

}  // namespace game
