#pragma once
// The talent definitions as the tuning key "TalentConfig" carries them.

#include <memory>
#include <vector>

#include "heroes/talents/Talent.h"

namespace game {

struct ConfigTalentContainer {
    std::vector<std::shared_ptr<Talent>> InventoryList;

    JSON_FIELDS(ConfigTalentContainer, InventoryList);
};

}  // namespace game
