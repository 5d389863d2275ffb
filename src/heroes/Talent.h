#pragma once
// The definition of one talent kind, as the talent catalogue delivers it: its boost per level, tier and tree.

#include <memory>
#include <string>

#include "heroes/TalentCategory.h"
#include "heroes/TalentIds.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct Talent {
    using TalentIds = game::TalentIds;

    TalentIds m_Type = TalentIds::Health;
    std::shared_ptr<platform::OrderedMap<int, float>> LevelStat;  // level to boost; absent on owned records
    int m_Level = 1;
    int m_Tier = 0;
    std::string m_Description;
    std::string m_Name;
    TalentCategory Tree = TalentCategory::Power;

    JSON_FIELDS(Talent, m_Type, LevelStat, m_Level, m_Tier, m_Description, m_Name, Tree);
};

}  // namespace game
