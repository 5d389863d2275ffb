// Heroes, items and abilities: fusing, hero choice and upgrades, abilities, play styles, discarded perks,
// consumables, and a battle refused for want of energy.

#include "analytics/AnalyticsManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
// Shared by each Send in this file, so these events go out in the test environment too.
constexpr R::Rule kRule = R::Rule::AlwaysSent;

// Gives std::string operands for the ids below; without it a literal plus an int would be pointer
// arithmetic.
std::string S(int value) {
    return R::Str(value);
}

}  // namespace

// The level progress travels only in the design id, so 7 ends it in "LevelProgressSofar_7".
// Firebase gets a constant "true" and can count the refusals but not split them by progress.
void AnalyticsManager::ClickedBattleWithNotEnoughenergy(int LevelProgressSoFar) {
    R::Send(kRule,
            {
                R::Design{"ClickedBattleWithToLittleEnergy_true: LevelProgressSofar_" + S(LevelProgressSoFar)},
                R::Firebase{"ClickedBattleWithToLittleEnergy", {R::Text("ClickedBattleWithToLittleEnergy", "true")}},
            });
}

// The item name is text from the caller and enters the id unchanged, so a colon inside it would
// look like one more part of the id. Tier 3 with levelcompletionsofar 12 ends the id in ":Tier_
// 3:LevelProgressSofar_ 12", spaces included.
void AnalyticsManager::FuseEvent(const std::string& ItemFused, int tier, int levelcompletionsofar) {
    R::Send(kRule, {
                       R::Design{"ItemFused:" + ItemFused + ":Tier_ " + S(tier) + ":LevelProgressSofar_ " +
                                 S(levelcompletionsofar)},
                       R::Firebase{"ItemFused",
                                   {R::Text("Item", ItemFused), R::Integer("Tier", tier),
                                    R::Integer("ProgressLevels", levelcompletionsofar)}},
                   });
}

void AnalyticsManager::FuseWithReplacementMaterial(const std::string& ItemFused, int materialTier,
                                                   int levelcompletionsofar) {
    // Here the tier is that of the material, not of the fused item, and it comes before the item
    // name in the id. Unlike FuseEvent, the Firebase event also carries the common parameters, and
    // it names the progress "LevelProgressSofar" instead of "ProgressLevels".
    R::Send(kRule, {
                       R::Design{"FusedWithReplacementMaterialTier:" + S(materialTier) + ":ItemFused:" + ItemFused +
                                 ":LevelProgressSofar: " + S(levelcompletionsofar)},
                       R::Firebase{"FusedWithReplacementMaterial",
                                   {R::Integer("MaterialTier", materialTier), R::Text("ItemFused", ItemFused),
                                    R::Integer("LevelProgressSofar", levelcompletionsofar), R::Common}},
                   });
}

// The hero arrives as text, not as an enumeration value as in SendEquipEvent, so callers must keep
// one spelling per hero or the reports split into several.
void AnalyticsManager::EquipCharacterEvent(const std::string& Character, int levelcompletionsofar) {
    R::Send(
        kRule,
        {
            R::Design{"EquipedCharacter:" + Character + ":LevelProgressSofar_ " + S(levelcompletionsofar)},
            R::Firebase{"EquipCharacter",
                        {R::Text("EquippedCharacter", Character), R::Integer("ProgressLevels", levelcompletionsofar)}},
        });
}

// Has the same shape as EquipCharacterEvent, but "UnlockedCharacter" is both the Firebase event
// name and the name of its parameter.
void AnalyticsManager::UnlockCharacterEvent(const std::string& Character, int levelcompletionsofar) {
    R::Send(
        kRule,
        {
            R::Design{"UnlockedCharacter:" + Character + ":LevelProgressSofar_ " + S(levelcompletionsofar)},
            R::Firebase{"UnlockedCharacter",
                        {R::Text("UnlockedCharacter", Character), R::Integer("ProgressLevels", levelcompletionsofar)}},
        });
}

void AnalyticsManager::UpgradeCharacterEvent(const std::string& characterUpgraded, int level,
                                             int levelcompletionsofar) {
    // The level is sent as given, with nothing added, under "New level", so the caller decides
    // which side of the upgrade it describes. Level and progress are neighbouring ints, and
    // swapping them would still compile.
    R::Send(kRule, {
                       R::Design{"EPgradeCharacterLevel:" + characterUpgraded + ":CharacterLevel_ " + S(level) +
                                 ":LevelProgressSofar_ " + S(levelcompletionsofar)},
                       R::Firebase{"UpgradeCharacterLevel",
                                   {R::Text("UpgradedCharacter", characterUpgraded), R::Integer("New level", level),
                                    R::Integer("ProgressLevels", levelcompletionsofar)}},
                   });
}

void AnalyticsManager::UpgradeCharacterTierEvent(const std::string& characterUpgraded, int tier,
                                                 int levelcompletionsofar) {
    // In the Firebase event "UpgradedCharacterTier" holds the hero's name, while the number is in
    // "New Tier". The design id sets the tier off with a space: tier 2 gives ":CharacterTier 2".
    R::Send(kRule, {
                       R::Design{"UpgradeCharacterTier:" + characterUpgraded + ":CharacterTier " + S(tier) +
                                 ":LevelProgressSofar_ " + S(levelcompletionsofar)},
                       R::Firebase{"UpgradeCharacterTier",
                                   {R::Text("UpgradedCharacterTier", characterUpgraded), R::Integer("New Tier", tier),
                                    R::Integer("ProgressLevels", levelcompletionsofar)}},
                   });
}

void AnalyticsManager::UseAbility(const std::string& Abilty, int levelcompletionsofar) {
    // Carries the common parameters as well, which in this file only this event and
    // FuseWithReplacementMaterial do.
    R::Send(kRule, {
                       R::Design{"AbilityUsed: " + Abilty + ":LevelProgressSofar_ " + S(levelcompletionsofar)},
                       R::Firebase{"AbilityUsed",
                                   {R::Text("AbilityUsed", Abilty), R::Integer("ProgressLevels", levelcompletionsofar),
                                    R::Common}},
                   });
}

void AnalyticsManager::PlaystylePicked(const std::string& PLaystyleType, int levelcompletionsofar) {
    // The event is named "ChooseSecondary" on both services, not after this method, so look for
    // that name in the reports. Progress is called "levelCompletionSoFar" here and in DiscardPerk,
    // so a query on "ProgressLevels" misses both events.
    R::Send(kRule,
            {
                R::Design{"ChooseSecondary:" + PLaystyleType + ":levelCompletionSoFar_" + S(levelcompletionsofar)},
                R::Firebase{"ChooseSecondary",
                            {R::Text("ChooseSecondary", PLaystyleType),
                             R::Integer("levelCompletionSoFar", levelcompletionsofar)}},
            });
}

// Progress comes before tier in the arguments, the reverse of FuseEvent, and the compiler cannot
// catch a swap of two ints. Progress 8 and tier 2 end the design id in
// ":levelCompletionSoFar_8:tier_2".
void AnalyticsManager::DiscardPerk(const std::string& perktype, int levelcompletionsofar, int tier) {
    R::Send(kRule,
            {
                R::Design{"DiscardPerk:" + perktype + ":levelCompletionSoFar_" + S(levelcompletionsofar) + ":tier_" +
                          S(tier)},
                R::Firebase{"DiscardPerk",
                            {R::Text("DiscardedPerk", perktype),
                             R::Integer("levelCompletionSoFar", levelcompletionsofar), R::Integer("tier", tier)}},
            });
}

// Neither consumable event takes the player's progress, so they cannot be split by it.
void AnalyticsManager::ConsumableUsed(const std::string& consumabletype) {
    R::Send(kRule, {
                       R::Design{"ConsumableUsed:" + consumabletype},
                       R::Firebase{"ConsumableUsed", {R::Text("ConsumableType", consumabletype)}},
                   });
}

void AnalyticsManager::ConsumableEquipped(const std::string& consumabletype) {
    // The Firebase parameter bears the event's own name here, whereas ConsumableUsed puts the same
    // kind of text in "ConsumableType"; a report that joins the two has to read both.
    R::Send(kRule, {
                       R::Design{"ConsumableEquipped:" + consumabletype},
                       R::Firebase{"ConsumableEquipped", {R::Text("ConsumableEquipped", consumabletype)}},
                   });
}

}  // namespace game
