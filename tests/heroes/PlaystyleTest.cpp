// The playstyle choice: the table's first row of a kind, locked cards below their user level, and a choice that is
// in the run before the hero's machines hear of it.

#include <gtest/gtest.h>

#include "heroes/HeroesFixture.h"
#include "heroes/characters/SecondaryAbilityConfig.h"
#include "heroes/characters/SecondaryAbilityScreen.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::Object;

// Sets up a three-row playstyle table and a screen with two phases, then clicks cards and checks
// what changes. The card tests get their cards from Card(), which binds a kind to the shared
// screen. The effects of a click are read from the run's active secondary, from the two phase
// objects and from the name text. The last test also adds a hero with a state machine, to see what
// the run holds at the moment the machine reacts.
class Playstyle : public HeroesFixture {
protected:
    Playstyle() {
        table = Object::Create("Playstyles")->Add<SecondaryAbilityConfig>();
        // Spin has two rows with different levels, 5 and 0. A lookup that took the later row would
        // return "Second spin" and leave the card open to a new user.
        table->SecondaryAblityData = {Row(ItemSecondaryAbility::Spin, "Whirlwind", 5),
                                      Row(ItemSecondaryAbility::Bow, "Bow", 0),
                                      Row(ItemSecondaryAbility::Spin, "Second spin", 0)};
        screen = Object::Create("Screen")->Add<SecondaryAbilityScreen>();
        screen->Phase1 = Object::Create("Phase1", Ref(screen));
        screen->Phase2 = Object::Create("Phase2", Ref(screen));
        // The confirmation phase starts hidden, so finding it active later can only come from an
        // accepted choice.
        screen->Phase2->SetActive(false);
        screen->Name = Object::Create("Name", Ref(screen))->Add<platform::Text>();
    }
    static platform::Ref<Object> Ref(const platform::Ref<SecondaryAbilityScreen>& s) {
        return platform::Ref<Object>(&s->Owner());
    }
    static SecondaryAbilityConfigData Row(ItemSecondaryAbility kind, std::string name, int level) {
        SecondaryAbilityConfigData r;
        r.AbilityType = kind;
        r.Name = std::move(name);
        // Reads r.Name and not the parameter, whose text has already been moved away.
        r.InDepthDescription = r.Name + " in depth";
        r.levelUnlock = level;
        return r;
    }
    platform::Ref<SecondaryAbilityItem> Card(ItemSecondaryAbility kind) {
        auto o = Object::Create("Card");
        auto card = o->Add<SecondaryAbilityItem>();
        // The overlay and level text are in place before Initialize, which sets the lock state on
        // them. The overlay starts hidden, so a visible lock afterwards is the work of Initialize.
        card->LockOverlay = Object::Create("Lock", o);
        card->LockOverlay->SetActive(false);
        card->LevelText = Object::Create("Level", o)->Add<platform::Text>();
        card->Initialize(kind, screen);
        return card;
    }
    platform::Ref<SecondaryAbilityConfig> table;
    platform::Ref<SecondaryAbilityScreen> screen;
};

TEST_F(Playstyle, TheFirstRowOfAKindWinsAndAMissingKindReadsEmpty) {
    EXPECT_EQ(table->GetSecondaryAbalityStats(ItemSecondaryAbility::Spin).Name, "Whirlwind");
    // Daggers has no row here. The lookup answers with an empty name and level 0 and does not
    // throw.
    const auto missing = table->GetSecondaryAbalityStats(ItemSecondaryAbility::Daggers);
    EXPECT_EQ(missing.Name, "");
    EXPECT_EQ(missing.levelUnlock, 0);
}

TEST_F(Playstyle, ALockedCardShowsItsLevelAndIgnoresClicks) {
    auto spin = Card(ItemSecondaryAbility::Spin);  // a new user is below level 5
    EXPECT_FALSE(spin->clickAble);
    EXPECT_TRUE(spin->LockOverlay->ActiveSelf());
    EXPECT_EQ(spin->LevelText->Value(), "Player Lvl.5");
    // Daggers is neither the clicked kind nor None, so the check below tells an ignored click from
    // one that chose Spin or reset the choice.
    run->SetActiveWeaponSecondary(ItemSecondaryAbility::Daggers);
    spin->ActivateSecondaryAbility();
    EXPECT_EQ(run->ActiveWeaponSecondary(), ItemSecondaryAbility::Daggers);
    EXPECT_TRUE(screen->Phase1->ActiveSelf());
}

TEST_F(Playstyle, AChoiceIsInTheRunBeforeTheBroadcastAndMovesToTheConfirmation) {
    auto hero = Object::Create("Hero");
    auto machine = hero->Add<platform::StateMachine>("Player");
    // Starts at None, so the test fails if the machine never reaches the action.
    ItemSecondaryAbility heard = ItemSecondaryAbility::None;
    class Read : public platform::MachineAction {
    public:
        explicit Read(ItemSecondaryAbility* out) : out_(out) {}
        void OnEnter() override {
            *out_ = GameManager::Instance()->ActiveWeaponSecondary();
            Finish();
        }

    private:
        ItemSecondaryAbility* out_;
    };
    // The test itself never sends "SetSecondary"; the event has to come from the card's click.
    machine->State("Idle").On("SetSecondary", "Read");
    machine->State("Read").Do<Read>(&heard);
    machine->Start("Idle");
    platform::test::Frame();

    auto bow = Card(ItemSecondaryAbility::Bow);
    ASSERT_TRUE(bow->clickAble);
    bow->ActivateSecondaryAbility();
    // No frame runs between the click and this check, so the event and the action happen inside
    // the call. Were the run updated after the broadcast, the action would have copied the earlier
    // choice.
    EXPECT_EQ(heard, ItemSecondaryAbility::Bow);
    EXPECT_FALSE(screen->Phase1->ActiveSelf());
    EXPECT_TRUE(screen->Phase2->ActiveSelf());
    EXPECT_EQ(screen->Name->Value(), "Bow");
}

}  // namespace
}  // namespace game::test
