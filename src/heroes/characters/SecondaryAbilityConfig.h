#pragma once
// The playstyle table: one row per secondary attack the run can be played with, and the user level that unlocks
// it. Read once per scene, after the profile has loaded, from "SecondaryAbilityConfig" and its continuations.

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/items/ItemSecondaryAbility.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct SecondaryAbilityConfigData {
    ItemSecondaryAbility AbilityType = ItemSecondaryAbility::Bow;
    std::string Name;                                            // shown as it stands
    std::string Description;                                     // the card's short text
    std::string InDepthDescription;                              // the confirmation's text
    int levelUnlock = 0;                                         // user level from which it can be chosen
    std::optional<platform::OrderedMap<int, float>> DamageStat;  // carried; no rule reads it

    JSON_FIELDS(SecondaryAbilityConfigData, AbilityType, Name, Description, InDepthDescription, levelUnlock,
                DamageStat);
};

class SecondaryAbilityConfig : public Singleton::Only<SecondaryAbilityConfig> {
public:
    std::vector<SecondaryAbilityConfigData> SecondaryAblityData;
    bool SecondaryAbilityConfigLoaded = false;

    void OnStart() override;
    /// The first row of the kind; an empty record when the table lacks it.
    SecondaryAbilityConfigData GetSecondaryAbalityStats(ItemSecondaryAbility type) const;

private:
    void ReadTable();
};

}  // namespace game
