#pragma once
// A talent definition: one per kind, read from the tuning. `LevelStat` maps a level to its boost, from key 0 (not
// yet bought) without gaps, so N entries make N - 1 the highest level. Owned records take only the kind, level,
// tier and texts from it; tier, tree and boosts are always read from the definition.

#include <optional>
#include <string>

#include "heroes/talents/TalentCategory.h"
#include "heroes/talents/TalentIds.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct Talent {
    using TalentIds = game::TalentIds;

    TalentIds m_Type = TalentIds::Health;
    std::optional<platform::OrderedMap<int, float>> LevelStat;  // absent: every boost is 0
    int m_Level = 1;            // the single level of the days before levels per hero; read only by the migration
    int m_Tier = 0;             // 1 to 6
    std::string m_Description;  // term of a format text: {0} the boost, {1} the next level's boost
    std::string m_Name;         // term
    TalentCategory Tree = TalentCategory::Power;

    JSON_FIELDS(Talent, m_Type, LevelStat, m_Level, m_Tier, m_Description, m_Name, Tree);
};

}  // namespace game
