// Gear and talents: equipping, upgrading, adding and removing items, raising talents.

#include "analytics/AnalyticsManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
constexpr R::Rule kRule = R::Rule::HeldBackInTestEnvironment;

std::string S(int value) {
    return R::Str(value);
}

}  // namespace

void AnalyticsManager::Equipped(int LevelNumber, const std::string& itemtype, int talentLevel,
                                const std::string& type) {
    R::Send(kRule, {
                       R::Firebase{"Item_Equipped",
                                   {R::Text("Level_Progress", LevelNumber), R::Text("Item_Equiped", itemtype),
                                    R::Text("Talent_Level", talentLevel), R::Common, R::Text("CharacterType", type)}},
                       R::Design{"ItemEquiped",
                                 {{"Level_Progress", S(LevelNumber)}, {"Item_Equiped", itemtype},
                                  {"CharacterType", type}}},
                       R::Design{"ItemEquipped:" + itemtype + ":CharacterType" + type},
                   });
}

void AnalyticsManager::TalentRaised(int LevelNumber, const std::string& TalentType, int TalentIndiLevel,
                                    int talentLevel, const std::string& type) {
    R::Send(kRule, {
                       R::Firebase{"Talent_Upgraded",
                                   {R::Text("Level_Progress", LevelNumber), R::Text("Talent_Unlocked", TalentType),
                                    R::Text("Talent_Individual_Level", TalentIndiLevel), R::Text("Character", type),
                                    R::Common, R::Text("Talent_Total_Level", talentLevel)}},
                       R::Design{"Talent_Upgraded:" + TalentType + ":Talent_Level_" + S(TalentIndiLevel) +
                                 ":Talent_Total_Level_" + S(talentLevel)},
                   });
}

void AnalyticsManager::ItemRaised(const std::string& itemtype, int itemLevel, int talentLevel, int cost) {
    // This one event places Cohort before AnonDaysActive.
    R::Send(kRule, {
                       R::Firebase{"Equipment_Upgraded",
                                   {R::Text("Item_Level", itemLevel), R::Text("Item_Upgraded", itemtype),
                                    R::Text("Item_Upgrade_cost", cost), R::SessionId, R::DateTimeStamp, R::CohortName,
                                    R::DaysActive, R::Text("Talent_Total_Level", talentLevel)}},
                       R::Design{"Equipment_Upgraded:" + itemtype + ":Item_Level:" + S(itemLevel)},
                   });
}

void AnalyticsManager::ItemMoved(const char* event, const std::string& itemtype, int itemLevel, int itemTier,
                                 const std::string& source) {
    R::Send(kRule, {
                       R::Firebase{event,
                                   {R::Text("Item_Level", itemLevel), R::Text("Item_Upgraded", itemtype),
                                    R::Integer("Item_Tier", itemTier), R::Common, R::Text("Soource", source)}},
                       R::Design{std::string(event) + ":" + itemtype + ":Item_Level:" + S(itemLevel)},
                   });
}

}  // namespace game
