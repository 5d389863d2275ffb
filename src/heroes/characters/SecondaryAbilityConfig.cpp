/*
 * Loads the secondary ability rows in a routine begun at start and looks them up by type.
 */
#include "heroes/characters/SecondaryAbilityConfig.h"

#include "foundation/config/Configuration.h"

namespace game {

void SecondaryAbilityConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &SecondaryAbilityConfig::ReadTable,
                                                 &SecondaryAbilityConfig::SecondaryAbilityConfigLoaded));
}

void SecondaryAbilityConfig::ReadTable() {
    auto rows = Configuration::LoadSplitTable<SecondaryAbilityConfigData>("SecondaryAbilityConfig");
    // A failed read clears the table rather than keeping old rows.
    SecondaryAblityData = rows ? std::move(*rows) : std::vector<SecondaryAbilityConfigData>{};
}

SecondaryAbilityConfigData SecondaryAbilityConfig::GetSecondaryAbalityStats(ItemSecondaryAbility type) const {
    for (const auto& row : SecondaryAblityData)
        if (row.AbilityType == type) return row;
    // An unlisted type gets a default row with AbilityType 0, so callers never receive a null.
    SecondaryAbilityConfigData empty;
    empty.AbilityType = static_cast<ItemSecondaryAbility>(0);
    return empty;
}

}  // namespace game
