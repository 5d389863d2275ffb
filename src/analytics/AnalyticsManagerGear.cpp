// Gear and talents: equipping, upgrading, adding and removing items, raising talents.

#include "analytics/AnalyticsManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
// Each Send in this file takes this rule, so changing it here changes gear and talent events
// together.
constexpr R::Rule kRule = R::Rule::HeldBackInTestEnvironment;

// Turns a number into a std::string so that it can be joined to a literal with +; adding a bare
// int to a literal would move the pointer instead of appending digits.
std::string S(int value) {
    return R::Str(value);
}

}  // namespace

void AnalyticsManager::SendEquipEvent(int LevelNumber, WeaponID item, int talentLevel, CharacterTypes hero) {
    // The enumeration values become text once, so the Firebase event and both design events below
    // carry identical spellings.
    const std::string itemtype = R::Str(item), type = R::Str(hero);
    // Two design events go out for one equip: the first carries its details as separate fields,
    // the second packs item and hero into the event id itself. The talent level reaches Firebase
    // alone.
    R::Send(kRule,
            {
                R::Firebase{"Item_Equipped",
                            {R::Text("Level_Progress", LevelNumber), R::Text("Item_Equiped", itemtype),
                             R::Text("Talent_Level", talentLevel), R::Common, R::Text("CharacterType", type)}},
                R::Design{"ItemEquiped",
                          {{"Level_Progress", S(LevelNumber)}, {"Item_Equiped", itemtype}, {"CharacterType", type}}},
                R::Design{"ItemEquipped:" + itemtype + ":CharacterType" + type},
            });
}

void AnalyticsManager::TalentUpgraded(int LevelNumber, TalentIds talent, int TalentIndiLevel, int talentLevel, int Gold,
                                      int cost, CharacterTypes hero) {
    (void)Gold, (void)cost;
    const std::string TalentType = R::Str(talent), type = R::Str(hero);
    // TalentIndiLevel is the level of this one talent and talentLevel the total, and both are
    // plain ints that are easy to swap. With 3 and 12 the design id ends in
    // ":Talent_Level_3:Talent_Total_Level_12".
    R::Send(kRule, {
                       R::Firebase{"Talent_Upgraded",
                                   {R::Text("Level_Progress", LevelNumber), R::Text("Talent_Unlocked", TalentType),
                                    R::Text("Talent_Individual_Level", TalentIndiLevel), R::Text("Character", type),
                                    R::Common, R::Text("Talent_Total_Level", talentLevel)}},
                       R::Design{"Talent_Upgraded:" + TalentType + ":Talent_Level_" + S(TalentIndiLevel) +
                                 ":Talent_Total_Level_" + S(talentLevel)},
                   });
}

void AnalyticsManager::EquipmentUpgraded(int LevelNumber, WeaponID item, int itemLevel, int talentLevel, int Gold,
                                         int cost) {
    (void)LevelNumber, (void)Gold;
    // The cost and the total talent level go to Firebase only; the design id is built from the
    // item and its level.
    const std::string itemtype = R::Str(item);
    // This one event places Cohort before AnonDaysActive.
    R::Send(kRule, {
                       R::Firebase{"Equipment_Upgraded",
                                   {R::Text("Item_Level", itemLevel), R::Text("Item_Upgraded", itemtype),
                                    R::Text("Item_Upgrade_cost", cost), R::SessionId, R::DateTimeStamp, R::CohortName,
                                    R::DaysActive, R::Text("Talent_Total_Level", talentLevel)}},
                       R::Design{"Equipment_Upgraded:" + itemtype + ":Item_Level:" + S(itemLevel)},
                   });
}

void AnalyticsManager::EquipmentAdded(int LevelNumber, WeaponID itemtype, int itemLevel, int itemTier,
                                      const std::string& source, int amount) {
    (void)LevelNumber, (void)amount;
    // The event name passed here serves twice in ItemMoved, as the Firebase event name and as the
    // first part of the design id.
    ItemMoved("Equipment_Added", itemtype, itemLevel, itemTier, source);
}

void AnalyticsManager::EquipmentRemoved(int LevelNumber, WeaponID itemtype, int itemLevel, int ItemTier,
                                        const std::string& source) {
    (void)LevelNumber;
    ItemMoved("Equipment_Removed", itemtype, itemLevel, ItemTier, source);
}

// Shared body of the added and removed events, so both keep the same parameters and differ only in
// name. Tier and source reach Firebase alone: "Equipment_Added" at level 4 and tier 2 gives a
// design id ending in ":Item_Level:4", with no trace of the tier.
void AnalyticsManager::ItemMoved(const char* event, WeaponID item, int itemLevel, int itemTier,
                                 const std::string& source) {
    const std::string itemtype = R::Str(item);
    R::Send(kRule, {
                       R::Firebase{event,
                                   {R::Text("Item_Level", itemLevel), R::Text("Item_Upgraded", itemtype),
                                    R::Integer("Item_Tier", itemTier), R::Common, R::Text("Soource", source)}},
                       R::Design{std::string(event) + ":" + itemtype + ":Item_Level:" + S(itemLevel)},
                   });
}

}  // namespace game
