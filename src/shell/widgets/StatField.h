#pragma once
// One row of a stat list: icon, name, the value with its plus sign, a note on the right with what the next level or
// tier would add (or that the maximum is reached), arrows comparing an item with the one the hero wears in the same
// slot, and a locked look for a stat the item or hero does not have yet. Item and fusion screens fill rows for an
// owned item, the hero details for a hero; the fusion view then counts each row up from the old to the new value.
// A row is filled once and never reused for another stat.

#include <memory>
#include <string>

#include "foundation/icons/StatsIdentifiers.h"
#include "heroes/items/PlayerItem.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class StatField : public platform::Component {
public:
    using StatsIdentifiers = game::StatsIdentifiers;

    // Wired by content.
    platform::Ref<platform::Text> StatName;
    platform::Ref<platform::Text> StatValue;
    platform::Ref<platform::Text> UpgradeStat;
    platform::Ref<platform::Image> StatIcon;
    platform::Ref<platform::Image> LeftBackground;
    platform::Ref<platform::Object> RightBackground;
    platform::Ref<platform::Object> LockIcon;
    platform::Ref<platform::Object> ArrowBetter;
    platform::Ref<platform::Object> ArrowWorse;
    platform::Ref<platform::Image> Arrow;
    platform::Ref<platform::Animator> RowAnimator;
    std::shared_ptr<PlayerItem> localPlayerItem;
    glm::vec4 LockedTextGrey{87 / 255.0f, 87 / 255.0f, 87 / 255.0f, 1};
    glm::vec4 LockedBackgroundBlack{38 / 255.0f, 38 / 255.0f, 38 / 255.0f, 1};
    glm::vec4 LockedIconGrey{65 / 255.0f, 65 / 255.0f, 65 / 255.0f, 1};
    glm::vec4 CurrentlyFusing{138 / 255.0f, 1, 146 / 255.0f, 1};
    glm::vec4 WorseTextColor{138 / 255.0f, 1, 146 / 255.0f, 1};
    glm::vec4 BettertextColor{138 / 255.0f, 1, 146 / 255.0f, 1};

    float upgradeDifference = 0;          // next tier's value minus this tier's (percent stats)
    float statValueNumberIfUpgraded = 0;  // flat value after one more level
    bool isAffectedByLevel = false;
    float statValueFloat = 0;
    float fusedStatValue = 0;  // set by the fusion view
    int maxTier = 5;
    bool displayUpgradeLevel = false;

    /// Fills the row for an owned item; `value` is the stat as the caller worked it out for the item at its tier.
    void InitialiseWeaponStats(StatsIdentifiers stat, float value, const std::shared_ptr<PlayerItem>& item,
                               bool unlocked, bool isBeingFused);
    /// Fills the row for a hero; `increaseValue` is what the next level or prestige tier adds (0: none).
    void InitialiseCharacterStats(StatsIdentifiers stat, float value, float increaseValue, bool unlocked, int tier);
    /// Counts the value from `statValueFloat` to `fusedStatValue` over a second. Runs at most once per row.
    platform::Routine LerpNumbers();

    std::string FormatUpgradeDifference() const;
    static std::string FormatFuseText(float value);
    static std::string FormatFuseText1Decimal(float value);

    /// "+v" for a flat stat, "+v×100%" for a percent one.
    static std::string FlatText(float value);
    static std::string PercentText(float value);
    /// Whether the stat is shown as a percentage.
    static bool IsPercent(StatsIdentifiers stat);
    /// The stat's name term.
    static std::string NameTerm(StatsIdentifiers stat);
    /// The item definition's table for the stat; null for a table the item lacks.
    static Item::StatTable TableOf(const Item& definition, StatsIdentifiers stat);
    /// The worn item's value for a comparison: at its cap times the bonus, unrounded.
    static float WornValue(StatsIdentifiers stat, const PlayerItem& worn, const Item& definition);

private:
    void Lock(glm::vec4 lockColour);
};

}  // namespace game
