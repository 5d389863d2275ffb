// The equipped hero's values: base stats by level, bonuses by prestige tier, the ability its tier brings with
// the ability's values, and the in-run ability button.

#include <gtest/gtest.h>

#include "heroes/HeroesFixture.h"
#include "heroes/characters/CharacterAbilityUIManager.h"
#include "heroes/characters/CharacterConfig.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/LevelManager.h"
#include "platform/machines/StateMachine.h"

namespace game::test {
namespace {

using platform::Object;

// Fills a CharacterConfig by hand, so the hero numbers the tests expect can be traced to this
// constructor. The tests then change `hero` and `run` directly and expect the getters to give the
// new result at the next call, with no refresh in between.
class HeroStats : public HeroesFixture {
protected:
    HeroStats() {
        heroes = Object::Create("Heroes")->Add<CharacterConfig>();
        auto base = Definition(CharacterTypes::Brindlecove);
        // The keys are prestige tiers, whatever the field's name suggests: tiers 1 and 2 give
        // RangedExplosion, tier 3 and above give Rage1.
        base->AbilitiesAtLevel = {{1, AbilityTypes::RangedExplosion}, {3, AbilityTypes::Rage1}};
        base->CritDamageTierStat = platform::OrderedMap<int, float>{{2, 0.15f}};
        heroes->CharacterConfigs.push_back(base);
        // The three rows carry the same numbers, so a damage of 55 proves which level was read but
        // not which ability. The stat tables stop at level 2, and there is no Locked row.
        for (AbilityTypes type : {AbilityTypes::RangedExplosion, AbilityTypes::Rage1, AbilityTypes::KnockBack}) {
            auto row = std::make_shared<CharacterAbilityConfig>();
            row->AbilityType = type;
            row->DamageStat = {{1, 40}, {2, 55}};
            row->DotStat = {{1, 4}, {2, 6}};
            row->PercentDamageIncreaseStat = {{1, 0.2f}, {2, 0.3f}};
            row->CoolDown = 30;
            row->TimeDuration = 4;
            heroes->CharacterAbilityConfigs.push_back(row);
        }
        hero = AddHero(CharacterTypes::Brindlecove, true);
    }

    // Gives a hero with only the two base tables, for levels 1 and 2. The tier tables and
    // abilities stay unset, and a test that needs them adds them.
    static std::shared_ptr<CharacterConfigData> Definition(CharacterTypes type) {
        auto d = std::make_shared<CharacterConfigData>();
        d->CharcterType = type;
        d->DamageStat = {{1, 10}, {2, 14}};
        d->HealthStat = {{1, 100}, {2, 130}};
        return d;
    }

    platform::Ref<CharacterConfig> heroes;
    std::shared_ptr<PlayerCharacter> hero;
};

// A missing key means different things in the two kinds of table: a base stat without an entry for
// the level throws, while a tier bonus without an entry, or without a table, counts as 0.
TEST_F(HeroStats, BaseStatsFollowTheLevelAndTierBonusesTheTier) {
    EXPECT_FLOAT_EQ(heroes->GetCharacterDamage(), 10);
    EXPECT_FLOAT_EQ(heroes->GetCharacterHealth(), 100);
    hero->Level = 2;
    EXPECT_FLOAT_EQ(heroes->GetCharacterDamage(), 14);
    EXPECT_FLOAT_EQ(heroes->GetCharacterHealth(), 130);
    hero->Level = 3;
    EXPECT_THROW(heroes->GetCharacterDamage(), std::out_of_range) << "a level the table lacks is a tuning gap";

    EXPECT_FLOAT_EQ(heroes->GetCharacterCritDamageIncrease(), 0) << "tier 1 is not listed";
    hero->Tier = 2;
    EXPECT_FLOAT_EQ(heroes->GetCharacterCritDamageIncrease(), 0.15f);
    EXPECT_FLOAT_EQ(heroes->GetCharacterFireIncrease(), 0) << "no fire table at all";
    EXPECT_FLOAT_EQ(heroes->GetCharacterDamageReductionIncrease(), 0);
}

// A level or a tier above 1 is enough to lift the lock: level 2 with tier 1 and level 1 with tier
// 2 both give RangedExplosion. After that the tier picks the entry, and a tier between or beyond
// the listed ones keeps the last one reached, so tier 6 still gives Rage1.
TEST_F(HeroStats, TheAbilityUnlocksWithTheFirstLevelUpAndFollowsThePrestigeTier) {
    struct Case {
        int level, tier;
        bool active;
        AbilityTypes expected;
    };
    for (const Case c : {Case{1, 1, true, AbilityTypes::Locked}, Case{2, 1, true, AbilityTypes::RangedExplosion},
                         Case{1, 2, true, AbilityTypes::RangedExplosion}, Case{1, 3, true, AbilityTypes::Rage1},
                         Case{2, 6, true, AbilityTypes::Rage1}}) {
        hero->Level = c.level;
        hero->Tier = c.tier;
        hero->Active = c.active;
        EXPECT_EQ(heroes->GetCharacterAbility(), c.expected) << "level " << c.level << ", tier " << c.tier;
    }
    // The table is walked in its own order: listed from the top tier down, the last entry reached wins.
    heroes->CharacterConfigs.front()->AbilitiesAtLevel = {{3, AbilityTypes::Rage1}, {1, AbilityTypes::RangedExplosion}};
    hero->Active = true;
    hero->Level = 2;
    hero->Tier = 3;
    // Tier 3 has reached both entries. The walk meets Rage1 first, and the entry for tier 1 then
    // replaces it.
    EXPECT_EQ(heroes->GetCharacterAbility(), AbilityTypes::RangedExplosion);
    EXPECT_EQ(heroes->GetCharacterAbilityDataWithMax(CharacterTypes::Brindlecove, 3)->AbilityType, AbilityTypes::Rage1);
    EXPECT_EQ(heroes->GetCharacterAbilityDataWithMax(CharacterTypes::Brindlecove, 0), nullptr)
        << "no listed tier gives the locked row, which this table lacks";
}

TEST_F(HeroStats, TheDamageBonusAppliesOnlyWhileARageAbilityIsActive) {
    hero->Level = 2;
    hero->Tier = 3;  // Rage1
    // Tier 3 selects Rage1, but 55 and 6 are the entries for level 2. Ability tables are keyed by
    // the hero's level; a lookup by tier would find no entry 3 in them.
    EXPECT_FLOAT_EQ(heroes->GetAbilityDamage(), 55);
    EXPECT_FLOAT_EQ(heroes->GetAbilityDot(), 6);
    EXPECT_FLOAT_EQ(heroes->GetAbilityCooldown(), 30);
    EXPECT_FLOAT_EQ(heroes->GetAbilityPercentDamageIncrease(), 0);
    run->AbilityIsActive = true;
    EXPECT_FLOAT_EQ(heroes->GetAbilityPercentDamageIncrease(), 0.3f);
    // The KnockBack row also holds 0.3 for level 2 and the ability still counts as active, so the
    // 0 comes from the kind of ability and not from missing data.
    heroes->CharacterConfigs.front()->AbilitiesAtLevel = {{1, AbilityTypes::KnockBack}};
    EXPECT_FLOAT_EQ(heroes->GetAbilityPercentDamageIncrease(), 0) << "knock-back brings no damage bonus";
}

TEST_F(HeroStats, TheTryOutLevelUsesTheTryOutHerosBaseAbility) {
    auto monk = Definition(CharacterTypes::Monk);
    monk->AbilitiesAtLevel = {{1, AbilityTypes::KnockBack}};
    heroes->CharacterConfigs.push_back(monk);
    AddHero(CharacterTypes::Monk, false);
    run->CharacterTestLevel = true;
    run->TestCharacterType = CharacterTypes::Monk;
    // Brindlecove is at level 1 and tier 1, which would give Locked outside a try-out level.
    EXPECT_EQ(heroes->GetCharacterAbility(), AbilityTypes::KnockBack);
    // During a try-out the test hero's ability is returned even when another hero is asked for.
    EXPECT_EQ(heroes->GetCharacterAbilityData(CharacterTypes::Brindlecove)->AbilityType, AbilityTypes::KnockBack);
    run->CharacterTestLevel = false;
}

// Adds what pressing the button touches: a level with tiles, a state machine that takes the
// trigger, and the button itself. Whether the ability fired is read from the machine's state and
// from the charge in `run`.
class AbilityButton : public HeroStats {
protected:
    AbilityButton() {
        // Set before the button is created, because the tests expect its currentAbility to be
        // right without a further call.
        hero->Level = 2;  // RangedExplosion, cooldown 30
        levels = Object::Create("Levels")->Add<LevelManager>();
        auto listener = Object::Create("Hero")->Add<platform::StateMachine>("Player");
        listener->State("Idle").On("Power Trigger", "Power");
        listener->State("Power");
        listener->Start("Idle");
        machine = listener;
        button = Object::Create("AbilityButton")->Add<CharacterAbilityUIManager>();
        platform::test::Frame();  // the machine enters its start state
    }
    // Replaces the whole list with a single tracker of the given kind. Until a test calls this, no
    // level is built.
    void Tile(TileType kind) {
        auto trackers = std::make_shared<std::vector<std::shared_ptr<ArenaTracker>>>();
        trackers->push_back(std::make_shared<ArenaTracker>());
        trackers->back()->TypeOfTile = kind;
        levels->ArenaTrackerList() = trackers;
    }
    platform::Ref<LevelManager> levels;
    platform::Ref<platform::StateMachine> machine;
    platform::Ref<CharacterAbilityUIManager> button;
};

TEST_F(AbilityButton, WithNoTileBeingPlayedOrOnATraderTileTheChargeIsKept) {
    EXPECT_EQ(button->currentAbility, AbilityTypes::RangedExplosion);
    run->CooldownHitCounter = 30;
    button->FireAbilty();  // no level built
    EXPECT_EQ(run->CooldownHitCounter, 30);
    for (TileType kind : {TileType::Chest, TileType::Devil, TileType::Fairy}) {
        Tile(kind);
        button->FireAbilty();
        EXPECT_EQ(run->CooldownHitCounter, 30);
    }
    Tile(TileType::Combat);
    // The count of completed tiles selects the tracker being played. With one tracker in the list
    // only 0 is valid, so 1 finds none.
    levels->CountTilesCompleted = 1;  // past the last tracker
    button->FireAbilty();
    EXPECT_EQ(run->CooldownHitCounter, 30);
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
}

TEST_F(AbilityButton, ACombatTileWithFullChargeFiresTheAbility) {
    Tile(TileType::Combat);
    // The ability needs 30 hits, so 20 must leave the machine idle. At 30 it fires, the counter
    // returns to 0 and the timer takes the row's TimeDuration of 4.
    run->CooldownHitCounter = 20;
    button->FireAbilty();
    EXPECT_EQ(machine->ActiveStateName(), "Idle") << "not yet charged";
    run->CooldownHitCounter = 30;
    button->FireAbilty();
    EXPECT_EQ(machine->ActiveStateName(), "Power");
    EXPECT_EQ(run->CooldownHitCounter, 0);
    EXPECT_TRUE(run->AbilityIsActive);
    EXPECT_FLOAT_EQ(run->AbilityDurationTimer, 4);
}

TEST_F(HeroStats, ABaseHeroAtLevelOneSeesTheLock) {
    auto lock = Object::Create("Lock");
    lock->SetActive(false);
    auto o = Object::Create("AbilityButton");
    // The object stays inactive until LockedImage is assigned, so that the button already has the
    // image when it wakes and shows the lock.
    o->SetActive(false);
    auto button = o->Add<CharacterAbilityUIManager>();
    button->LockedImage = lock;
    o->SetActive(true);
    EXPECT_EQ(button->currentAbility, AbilityTypes::Locked);
    EXPECT_TRUE(lock->ActiveSelf());
}

TEST_F(AbilityButton, ALockedAbilityNeverFires) {
    Tile(TileType::Combat);
    // The hero itself stays at level 2, so this field alone has to stop the button, even on a
    // combat tile with full charge.
    button->currentAbility = AbilityTypes::Locked;  // a base hero at level one
    run->CooldownHitCounter = 30;
    button->FireAbilty();
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
    EXPECT_EQ(run->CooldownHitCounter, 30);
    EXPECT_FALSE(run->AbilityIsActive);
}

}  // namespace
}  // namespace game::test
