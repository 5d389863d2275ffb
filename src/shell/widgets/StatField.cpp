/*
 * Fills a stat row's texts, icons and colours, and animates its number after a fusion. The two
 * Initialise methods are alternative entry points, one for an item and one for a hero. An item's
 * damage and health are flat numbers that depend on tier and level; its other tabled stats are
 * fractions, shown times 100, that depend on tier alone. InitialiseWeaponStats also leaves
 * statValueFloat, localPlayerItem and displayUpgradeLevel behind for LerpNumbers, which therefore
 * has to run after it and once fusedStatValue is set.
 */
#include "shell/widgets/StatField.h"

#include <algorithm>
#include <cmath>

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "playerdata/ProfileManager.h"
#include "shell/UISoundManager.h"

namespace game {

namespace {

using S = StatsIdentifiers;

void Show(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(const platform::Ref<platform::Text>& t, const std::string& value) {
    if (t) t->SetValue(value);
}

// Gain per level at this tier. Every stat but damage gets the armour health figure, so only damage
// and health may be passed, as the callers here take care to do.
float IncreasePerTier(S stat, int tier) {
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) return 0;
    return stat == S::Damage ? misc->GetWeaponDamageIncreasePerTier(tier) : misc->GetArmourHealthIncreasePerTier(tier);
}

// Without the config the cap is 0, so an item at level 0 or above counts as being at its maximum.
float MaxLevel(int tier) {
    auto misc = MiscellaneousConfig::Instance();
    return misc ? misc->MaxLevelPerTier(tier) : 0;
}

glm::vec4 TierColour(int tier) {
    auto icons = IconConfig::Instance();
    return icons ? icons->GetTierColor(tier) : glm::vec4(1);
}

}  // namespace

bool StatField::IsPercent(StatsIdentifiers stat) {
    return stat != S::Damage && stat != S::Health;
}

std::string StatField::NameTerm(StatsIdentifiers stat) {
    switch (stat) {
        case S::Damage: return "ATTACK_DAMAGE_TXT";
        case S::Health: return "HP_TXT";
        case S::DamageReduction: return "DMG_REDUC_TXT";
        case S::ProjectileReduction: return "PRJ_REDUC_TXT";
        case S::CritChance: return "CRIT_CHANCE_TXT";
        case S::CritDamageStat: return "CRIT_DMG_TXT";
        case S::DodgeChance: return "DG_CHANCE_TXT";
        case S::FireDamage: return "FIRE_DMG_TXT";
        case S::LightningDamage: return "LIGHTNING_DMG_TXT";
        case S::ExplosionDamage: return "EXPLOSION_DMG_TXT";
        case S::ConsumableModidifer: return "Potion Bonus";
    }
    return {};
}

Item::StatTable StatField::TableOf(const Item& d, StatsIdentifiers stat) {
    switch (stat) {
        case S::Damage: return d.DamageStat;
        case S::Health: return d.HealthStat;
        case S::DamageReduction: return d.DamageReductionStat;
        case S::ProjectileReduction: return d.ProjectileReductionStat;
        case S::CritChance: return d.CritChanceStat;
        case S::CritDamageStat: return d.CritDamageStat;
        case S::DodgeChance: return d.DodgeChanceStat;
        case S::FireDamage: return d.FireDamageStat;
        case S::LightningDamage: return d.LightningDamageStat;
        case S::ExplosionDamage: return d.ExplosionDamageStat;
        case S::ConsumableModidifer: return nullptr;
    }
    return nullptr;
}

std::string StatField::FlatText(float value) {
    return "+" + platform::ToText(value);
}

std::string StatField::PercentText(float value) {
    return "+" + platform::ToText(value * 100) + "%";
}

std::string StatField::FormatUpgradeDifference() const {
    return platform::Format("{0:0.##}", upgradeDifference * 100);
}

// Unlike FormatUpgradeDifference, expects a value already multiplied by 100, as LerpNumbers passes
// it.
std::string StatField::FormatFuseText(float value) {
    return platform::Format("{0:0.##}", value);
}

std::string StatField::FormatFuseText1Decimal(float value) {
    return platform::Format("{0:0.#}", value);
}

// Adds the per-level gain times the level to the tier's base, then applies the bonus for a maxed
// item. With a base of 100, a gain of 5 and level 10 the value is 150; if 10 is also the cap and
// the bonus is 0.1, it is 165. Percent stats return the base untouched, because level does not
// affect them. The worn tier must be present in the table.
float StatField::WornValue(StatsIdentifiers stat, const PlayerItem& worn, const Item& definition) {
    const auto table = TableOf(definition, stat);
    if (!table) return 0;
    const float base = table->at(worn.m_Tier);
    if (IsPercent(stat)) return base;
    float value = base + IncreasePerTier(stat, worn.m_Tier) * static_cast<float>(worn.m_Level);
    if (MaxLevel(worn.m_Tier) <= static_cast<float>(worn.m_Level)) {
        auto rewards = MaxItemLevelRewards::Instance();
        // Unrounded: only the shown item's value is rounded up for display.
        value *= 1 + (rewards ? rewards->BonusStatsFromMaxingTier(worn.m_Tier) : 0.0f);
    }
    return value;
}

// Overwrites what the row already shows, so it has to come after the value and arrows are set;
// InitialiseWeaponStats calls it last.
void StatField::Lock(glm::vec4 lockColour) {
    SetText(StatValue, "");
    Show(LockIcon, true);
    if (LockIcon)
        if (auto image = LockIcon->Get<platform::Image>()) image->SetColor(lockColour);
    if (StatName) StatName->SetColor(LockedTextGrey);
    if (LeftBackground) LeftBackground->SetColor(LockedBackgroundBlack);
    if (StatIcon) StatIcon->SetColor(LockedIconGrey);
    Show(ArrowBetter, false);
    Show(ArrowWorse, false);
}

void StatField::InitialiseWeaponStats(StatsIdentifiers stat, float value, const std::shared_ptr<PlayerItem>& item,
                                      bool unlocked, bool isBeingFused) {
    // Kept for LerpNumbers, which counts up from this value and takes its tier colour from the
    // item.
    statValueFloat = value;
    localPlayerItem = item;
    if (!item) return;
    auto d = ItemConfig::GetConfigItem(item->m_WeaponID);
    const int t = item->m_Tier;
    const int l = item->m_Level;
    auto icons = IconConfig::Instance();

    if (stat != S::ConsumableModidifer) {
        if (StatIcon && icons) StatIcon->SetSprite(icons->GetStatIcon(stat));
        SetText(StatName, platform::Term(NameTerm(stat)));
        SetText(StatValue, IsPercent(stat) ? PercentText(value) : FlatText(value));
    }

    // An item is compared with the worn one only when the hero could wear it instead.
    if (!item->GetActiveForActiveHero() && !ProfileManager::EquipRefusal(*item)) {
        std::shared_ptr<PlayerItem> worn;
        for (const auto& candidate : ProfileManager::ActiveItems())
            if (candidate && candidate->m_SubType == item->m_SubType) {
                worn = candidate;
                break;
            }
        auto wornDefinition = worn ? ItemConfig::GetConfigItem(worn->m_WeaponID) : nullptr;
        if (!worn || !wornDefinition || !TableOf(*wornDefinition, stat)) {
            // Nothing worn in that slot, or a worn item without this stat, makes the new item
            // better outright.
            Show(ArrowBetter, true);
            Show(ArrowWorse, false);
        } else {
            const float wornValue = WornValue(stat, *worn, *wornDefinition);
            // Both comparisons are strict, so equal values hide both arrows.
            Show(ArrowWorse, wornValue > value);
            Show(ArrowBetter, wornValue < value);
        }
    }

    if (stat == S::Damage || stat == S::Health) {
        isAffectedByLevel = true;
        statValueNumberIfUpgraded = value + IncreasePerTier(stat, t);
        // A fusion looks at the next tier, so the level cap does not end the gain there.
        if (MaxLevel(t) <= static_cast<float>(l) && !isBeingFused) {
            SetText(UpgradeStat, platform::Term("MAX_LV_TXT"));
        } else {
            float delta = IncreasePerTier(stat, t);
            if (isBeingFused && d) {
                const auto table = TableOf(*d, stat);
                if (table && table->contains(t + 1)) {
                    // The gain from moving up one tier at the same level. At level 10, with a base
                    // of 100 and a gain of 5 now, and 200 and 8 in the next tier, it is 280 - 150
                    // = 130. Without a next-tier entry, delta stays the gain of a single level.
                    delta = (table->at(t + 1) + IncreasePerTier(stat, t + 1) * static_cast<float>(l)) -
                            (table->at(t) + IncreasePerTier(stat, t) * static_cast<float>(l));
                }
            }
            SetText(UpgradeStat, platform::Format("(+{0})", delta));
            // Selects the level wording below and makes LerpNumbers count in whole numbers instead
            // of percent.
            displayUpgradeLevel = true;
        }
    } else if (stat != S::ConsumableModidifer) {
        const auto table = d ? TableOf(*d, stat) : nullptr;
        if (table && table->contains(t + 1) && table->contains(t)) {
            // Kept as a fraction: 0.25 rising to 0.5 is stored as 0.25 and shown as "(+25%)".
            upgradeDifference = table->at(t + 1) - table->at(t);
            SetText(UpgradeStat, "(+" + FormatUpgradeDifference() + "%)");
            if (UpgradeStat) UpgradeStat->SetColor(TierColour(t + 1));
        } else {
            SetText(UpgradeStat, platform::Term("MAX_TIER_TXT"));
            if (UpgradeStat && icons) UpgradeStat->SetColor(icons->GetTierBGColor(t));
        }
    } else {
        if (StatIcon && icons) StatIcon->SetSprite(icons->GetStatIcon(stat));
        SetText(StatName, "Potion Bonus");
        SetText(StatValue, PercentText(value));
        SetText(UpgradeStat, "");
        Show(RightBackground, false);
        // Leaves before the fusion and lock steps, so neither isBeingFused nor unlocked changes
        // this row.
        return;
    }

    if (isBeingFused) {
        // While fusing, a locked stat reads "0" instead of taking the locked look, and the note
        // gets no level or tier wording.
        if (!unlocked) SetText(StatValue, "0");
        return;
    }
    if (UpgradeStat) {
        if (displayUpgradeLevel && MaxLevel(t) > static_cast<float>(l)) {
            UpgradeStat->SetValue(UpgradeStat->Value() + " " + platform::Term("UPGRADE_LV_TXT"));
        } else if (t != maxTier) {
            // A flat stat at its level cap also lands here, so below maxTier its maximum-level
            // note is followed by the tier wording.
            UpgradeStat->SetValue(UpgradeStat->Value() + " " + platform::Term("UPGRADE_TIER_TXT"));
        }
    }
    if (!unlocked) Lock(TierColour(t + 1));
}

void StatField::InitialiseCharacterStats(StatsIdentifiers stat, float value, float increaseValue, bool unlocked,
                                         int tier) {
    auto icons = IconConfig::Instance();
    if (StatIcon && icons) StatIcon->SetSprite(icons->GetStatIcon(stat));
    if (stat == S::Damage || stat == S::Health) {
        SetText(StatName, platform::Term(NameTerm(stat)));
        SetText(StatValue, FlatText(value));
        if (increaseValue != 0) {
            SetText(UpgradeStat, platform::Format("(+{0})", increaseValue) + " " + platform::Term("UPGRADE_LV_TXT"));
        } else {
            SetText(UpgradeStat, "MAX");
        }
    } else {
        if (stat != S::ConsumableModidifer) SetText(StatName, platform::Term(NameTerm(stat)));
        SetText(StatValue, PercentText(value));
        if (increaseValue != 0) {
            SetText(UpgradeStat, "+(" + platform::ToText(increaseValue * 100) + "%) " + platform::Term("PRESTIGE"));
            if (UpgradeStat) UpgradeStat->SetColor(TierColour(tier + 1));
        } else {
            SetText(UpgradeStat, "Max");
            if (UpgradeStat) UpgradeStat->SetColor(TierColour(tier));
        }
    }
    // Like Lock, this comes last to overwrite the value set above, but the lock icon keeps its own
    // colour.
    if (!unlocked) {
        SetText(StatValue, "");
        Show(LockIcon, true);
        if (StatName) StatName->SetColor(LockedTextGrey);
        if (LeftBackground) LeftBackground->SetColor(LockedBackgroundBlack);
        if (StatIcon) StatIcon->SetColor(LockedIconGrey);
        Show(ArrowBetter, false);
        Show(ArrowWorse, false);
    }
}

platform::Routine StatField::LerpNumbers() {
    if (RowAnimator) RowAnimator->Play("StatFieldFuseArrowShake");
    // Read before tinting so that the original colour can be put back at the end.
    const glm::vec4 colour = StatValue ? StatValue->Color() : glm::vec4(1);
    const float duration = 1;
    const bool flat = displayUpgradeLevel;
    if (flat) {
        if (StatValue) StatValue->SetColor(CurrentlyFusing);
    } else {
        // Scales the members in place, so a second run on the same row would multiply them by 100
        // again.
        statValueFloat *= 100;
        fusedStatValue *= 100;
        const glm::vec4 tierColour = TierColour(localPlayerItem ? localPlayerItem->m_Tier : 0);
        if (Arrow) Arrow->SetColor(tierColour);
        if (StatValue) StatValue->SetColor(tierColour);
    }
    UISoundManager::PlaySound(UISound::ForgeStats);
    const platform::Time::GameSpan span;
    while (!span.Over(duration)) {
        const float p = std::clamp(span.Elapsed() / duration, 0.0f, 1.0f);
        // Linear between old and new: from 100 to 230, half a second in gives 165.
        const float v = statValueFloat + p * (fusedStatValue - statValueFloat);
        SetText(StatValue,
                flat ? "+" + platform::ToText(platform::RoundToInt(v)) : "+" + FormatFuseText1Decimal(v) + "%");
        co_await platform::NextFrame();
    }
    // The loop can end on a frame short of the target, so the exact final value is written here,
    // with up to two decimals for a percent stat.
    SetText(StatValue, flat ? FlatText(fusedStatValue) : "+" + FormatFuseText(fusedStatValue) + "%");
    if (RowAnimator) RowAnimator->Play("StatFieldFuseFinished");
    if (StatValue) StatValue->SetColor(colour);
    co_await platform::Seconds(0.5f);
}

}  // namespace game
