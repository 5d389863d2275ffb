/*
 * Turns an item definition, tier and level into display lines, in an order fixed by the code
 * below. Damage and health pass through a growth step and an optional cap bonus, while the other
 * stats are read straight from their tables. A stat without a table gives no line, but one whose
 * table lacks the tier gives a line of 0.
 */
#include "heroes/screens/ItemStatLines.h"

#include <cmath>

#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/TableLookup.h"
#include "heroes/items/MaxItemLevelRewards.h"

namespace game {

namespace {

// The table must not be null; callers test that first.
float At(const Item::StatTable& table, int tier) {
    auto found = table->find(tier);
    return found == table->end() ? 0.0f : found->second;
}

}  // namespace

std::vector<ItemStatLine> ItemStatLines(const Item& d, int tier, int level, bool withCapBonus) {
    auto misc = MiscellaneousConfig::Instance();
    auto rewards = MaxItemLevelRewards::Instance();
    bool capped = misc && static_cast<float>(level) >= misc->MaxLevelPerTier(tier);
    // With a table value of 100, 5 per level and level 10 the result is 150; at the cap, a bonus
    // of 0.25 makes it 187.5, rounded up to 188. Without the bonus nothing is rounded.
    auto grown = [&](const Item::StatTable& table, float perLevel) {
        float v = At(table, tier) + perLevel * static_cast<float>(level);
        if (withCapBonus && capped && rewards) v = std::ceil(v * (1 + rewards->BonusStatsFromMaxingTier(tier)));
        return v;
    };
    std::vector<ItemStatLine> lines;
    if (d.DamageStat)
        lines.push_back({StatsIdentifiers::Damage,
                         grown(d.DamageStat, misc ? misc->GetWeaponDamageIncreasePerTier(tier) : 0),
                         At(d.DamageStat, tier) > 0});
    // The flag tests the table's value, not the grown one, so levels alone never make a stat
    // present.
    if (d.HealthStat)
        lines.push_back({StatsIdentifiers::Health,
                         grown(d.HealthStat, misc ? misc->GetArmourHealthIncreasePerTier(tier) : 0),
                         At(d.HealthStat, tier) > 0});
    const std::pair<StatsIdentifiers, const Item::StatTable*> plain[] = {
        {StatsIdentifiers::DamageReduction, &d.DamageReductionStat},
        {StatsIdentifiers::ProjectileReduction, &d.ProjectileReductionStat},
        {StatsIdentifiers::CritChance, &d.CritChanceStat},
        {StatsIdentifiers::CritDamageStat, &d.CritDamageStat},
        {StatsIdentifiers::DodgeChance, &d.DodgeChanceStat},
        {StatsIdentifiers::FireDamage, &d.FireDamageStat},
        {StatsIdentifiers::LightningDamage, &d.LightningDamageStat},
        {StatsIdentifiers::ExplosionDamage, &d.ExplosionDamageStat},
    };
    for (const auto& [stat, table] : plain)
        if (*table) lines.push_back({stat, At(*table, tier), At(*table, tier) > 0});
    return lines;
}

}  // namespace game
