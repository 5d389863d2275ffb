#pragma once
// A price of one upgrade step: coins and units of upgrade material (for items their `m_UpgradeMaterial`, for heroes
// `CharacterUpgradeMaterial`). The price tables key it by the level or tier being left.

#include "platform/json/Fields.h"

namespace game {

struct UpgradeCost {
    int GoldCost = 0;
    int ScrollCost = 0;

    JSON_FIELDS(UpgradeCost, GoldCost, ScrollCost);
};

}  // namespace game
