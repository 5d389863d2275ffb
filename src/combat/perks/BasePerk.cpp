/*
 * Copies a perk record's limits into the working fields, counts stacks and reads the talent's
 * chance boost.
 */
#include "combat/perks/BasePerk.h"

#include <utility>

#include "heroes/talents/TalentConfig.h"

namespace game {

BasePerk::BasePerk(game::PerkData data) : PerkData(std::move(data)) {
    MaxStackCount = PerkData.MaxStack;
    PerkDuration = PerkData.Duration;
    PerkChance = PerkData.Chance;
}

void BasePerk::AddToStack() {
    if (CurrentStackCount == MaxStackCount) return;
    ++CurrentStackCount;
    // Runs after the count has gone up, so overrides see the new total.
    ActivateNewStack();
}

float BasePerk::TriggerChanceBoost() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(TalentIds::PerkTriggerChance) : 0.0f;
}

}  // namespace game
