#pragma once
// A hero's energy bar for the menu screens: the hero's picture, a bar named for what it counts that fills with the
// hero's energy, and its count; greyed out for a locked hero.

#include "platform/scene/Object.h"

namespace game {
class FatigueStatsUI;
}

namespace content::economy {

/// Builds the bar under `parent`, `size` wide and high, and returns its widget.
platform::Ref<game::FatigueStatsUI> BuildEnergyBar(platform::Ref<platform::Object> parent, const std::string& name,
                                                   glm::vec2 size);

}  // namespace content::economy
