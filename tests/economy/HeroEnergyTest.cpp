// Hero energy: the catch-up after time away (also when the clock jumps), the tick, the level start, the refills,
// the full-energy notifications, the refill pop-up and the energy bar.

#include <gtest/gtest.h>

#include "economy/adverts/AdManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "platform/core/Clock.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

namespace Clock = platform::Clock;
using platform::DateTime;
using platform::TimeSpan;
using T = CharacterTypes;

// Drives the hero energy service on a clock that the tests set and move by hand, starting from one
// fixed instant. The fixture gives the heroes round numbers, a maximum of 10 and 600 seconds a
// point, so that each result can be worked out in the head. A test first sets a hero's energy and
// regain time, then calls Init, which pays for the time away, and only then moves the clock and
// ticks or uses a refill. The pop-up, the notifications and the energy bar are checked against the
// same saved heroes.
const DateTime kNow(2031, 3, 7, 9, 0, 0);

class HeroEnergy : public ProfileRules {
protected:
    HeroEnergy() {
        // The clock is fixed before anything is created, so that whatever reads the time below
        // gets the same instant.
        Clock::Set(kNow);
        CountWrites();
        for (const auto& definition : heroTable->CharacterConfigs) {
            // The table holds its definitions as const, hence the cast. The change reaches each
            // hero in the table: from empty to full takes 10 x 600 = 6000 seconds.
            std::const_pointer_cast<CharacterConfigData>(definition)->MaxFatigue = 10;
            std::const_pointer_cast<CharacterConfigData>(definition)->SecondsToCharge = 600;
        }
        OwnHeroes(T::Brindlecove);
        Define(WeaponID::HeroFatigueRechargePotion, ItemType::Consumable, ItemSubType::Consumable);
        // The amounts differ so that a gain shows its source: 1 for a tick, 2 for an advert, 5 for
        // gems.
        config.amountToCharge = 1;
        config.costToStartLevel = 4;
        config.gemCostForEnergy = 30;
        config.gemBuyEnergyAmount = 5;
        config.maxAdsPerDay = 3;
        config.amountForWatchingAd = 2;
        energy = Object::Create("FatigueSystem")->Add<FatigueSystem>();
        energy->heroScriptableObject.heroCharacters = {{T::Brindlecove, "Hero"}, {T::Warrior, "Sword"}};
        adverts = Object::Create("AdManager")->Add<AdManager>();
        Object::Create("ConsumableManager")->Add<ConsumableManager>();

        auto root = Object::Create("FatiguePopUpUI");
        popUp = root->Add<FatiguePopUpUI>();
        popUp->popUp = Child(root, "Panel");
        popUp->watchAdButton = Child(root, "WatchAd")->Add<platform::Button>();
        popUp->usePotionButton = Child(root, "UsePotion")->Add<platform::Button>();
        popUp->adsRemainingText = Child(root, "AdsLeft")->Add<platform::Text>();
        popUp->consumableAmountText = Child(root, "Potions")->Add<platform::Text>();
        popUp->hasConsumablesGroup = Child(root, "HasPotions");
        popUp->noConsumablesGroup = Child(root, "NoPotions");
        popUp->gemPriceGroup = Child(root, "GemPrice");
        popUp->confirmPurchaseUi = Child(root, "Confirm");
        popUp->confirmPurchaseText = Child(root, "ConfirmText")->Add<platform::Text>();
    }

    static platform::Ref<Object> Child(platform::Ref<Object> parent, const std::string& name) {
        auto child = Object::Create(name);
        child->SetParent(parent);
        return child;
    }

    std::shared_ptr<PlayerCharacter> HeroOf(T type) { return persistence->CharacterInventory().GetItem(type); }
    // Puts a hero into a known state, with its last regain lying the given span before the fixed
    // instant. A negative span puts that time into the future. The span counts from kNow and not
    // from the moved clock, so this belongs before any call of Later.
    void Unlock(T type, int energyNow, TimeSpan sinceRegain) {
        auto hero = HeroOf(type);
        hero->Unlocked = true;
        hero->FatigueStatus = energyNow;
        hero->SetLastEnergyRegainedTime(kNow - sinceRegain);
    }
    void Later(TimeSpan span) { Clock::Advance(span); }

    EnergyConfigData config;
    platform::Ref<FatigueSystem> energy;
    platform::Ref<AdManager> adverts;
    platform::Ref<FatiguePopUpUI> popUp;
};

TEST_F(HeroEnergy, TimeAwayPaysWholeStepsUpToTheMaximumAndDropsTheRest) {
    struct Case {
        const char* what;
        int energyBefore;
        double secondsAway;
        int energyAfter;
        bool regainMovesToNow;
    };
    // At one point per 600 s, 1250 s pay two points and lose 50 s. 400 s pay nothing and leave the
    // saved time alone, so that 200 s more complete the step. 25 hours would be 150 points and
    // stop at the maximum of 10.
    const Case cases[] = {
        {"two whole steps, 50 s lost", 3, 1250, 5, true},
        {"under one step: the partial period still counts", 3, 400, 3, false},
        {"a jump of a day is capped at the maximum", 3, 25 * 3600, 10, true},
        {"a regain time still to come (the clock set back) pays nothing and counts as now", 3, -2 * 24 * 3600, 3, true},
        {"a full hero has its regain time moved to now", 10, 5000, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Init is the call that pays for time away, so each case gets a new service. The frame
        // lets the old one go before the next is created.
        platform::Destroy(platform::Ref<Object>(&energy->Owner()));
        platform::test::Frame();
        Unlock(T::Brindlecove, c.energyBefore, TimeSpan::FromSeconds(c.secondsAway));
        // The regain time is saved as text. The copy is taken before Init can change it and is
        // compared in the same pattern.
        const std::string before = HeroOf(T::Brindlecove)->LastEnergyRegain;
        energy = Object::Create("FatigueSystem")->Add<FatigueSystem>();
        energy->Init(config);
        EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, c.energyAfter);
        const std::string now = kNow.ToString(PlayerCharacter::RegainPattern);
        EXPECT_EQ(HeroOf(T::Brindlecove)->LastEnergyRegain, c.regainMovesToNow ? now : before);
    }
    // Locked heroes are left as they are.
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 10);
}

TEST_F(HeroEnergy, AfterTheClockWasSetAheadAndBackEnergyComesBackOnePeriodLater) {
    Unlock(T::Brindlecove, 10, TimeSpan());
    energy->Init(config);
    Later(TimeSpan::FromDays(3));
    energy->Tick();  // full: the regain time moves three days ahead
    HeroOf(T::Brindlecove)->FatigueStatus = 0;
    // The clock is back at the start while the saved regain time lies three days ahead. Left as it
    // is, the hero would wait three days and one period for its first point.
    Later(TimeSpan::FromDays(-3));
    energy->Tick();
    EXPECT_EQ(HeroOf(T::Brindlecove)->LastEnergyRegain, kNow.ToString(PlayerCharacter::RegainPattern))
        << "a regain time still to come counts as now";
    for (int step = 1; step <= 2; ++step) {
        // 599 s must pay nothing and the 600th second one point. The second round shows that a
        // paid step also starts the next period.
        Later(TimeSpan::FromSeconds(599));
        energy->Tick();
        EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, step - 1);
        Later(TimeSpan::FromSeconds(1));
        energy->Tick();
        EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, step);
    }
}

TEST_F(HeroEnergy, AHeroWithoutARegainPeriodRegainsNothingWhileAway) {
    // At the usual 600 s the two hours would pay 12 points and fill the hero to 10. With a period
    // of 0 the energy has to stay at 3.
    std::const_pointer_cast<CharacterConfigData>(heroTable->CharacterConfigs[0])->SecondsToCharge = 0;
    Unlock(T::Brindlecove, 3, TimeSpan::FromHours(2));
    energy->Init(config);  // would divide by the period
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 3);
}

TEST_F(HeroEnergy, EachTickPaysOneStepHoweverLongTheGapAndSavesTheHeroes) {
    // The 400 s already gone are kept by Init: 199 s more make 599, one second short, and the next
    // second completes the step.
    Unlock(T::Brindlecove, 3, TimeSpan::FromSeconds(400));
    energy->Init(config);
    const int saves = writes["CharacterInventory"];
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 3);
    Later(TimeSpan::FromSeconds(199));
    energy->Tick();
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 3);
    Later(TimeSpan::FromSeconds(1));
    energy->Tick();
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 4);
    // Five hours hold 30 periods, yet a tick pays a single point. Only Init makes up for a long
    // gap at once.
    Later(TimeSpan::FromHours(5));
    energy->Tick();
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 5);
    EXPECT_EQ(writes["CharacterInventory"], saves + 3);  // every tick writes, changed or not

    // The routine ticks every 10 s of real time.
    Later(TimeSpan::FromHours(1));
    // Eleven seconds at 60 frames a second hold one tick of the routine, so one point comes
    // although the clock moved by an hour.
    platform::test::Frame(11 * 60);
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 6);
}

TEST_F(HeroEnergy, ALevelStartNeedsTheCostAndTakesItOnlyWhenEnergyIsCharged) {
    // Asking to start a level before Init is a mistake of the caller and throws; it is not
    // answered with false.
    EXPECT_THROW(energy->TryStartLevel(), std::logic_error);
    Unlock(T::Brindlecove, 3, TimeSpan());
    // The saved day is the day before the fixed instant and no adverts are left, so the daily
    // reset shows as 0 turning into 3.
    persistence->EnergyRechargeDay().SetValue("2031-03-06");
    persistence->EnergyAdsRemainingForToday().SetValue(0);
    energy->Init(config);

    // Too little: the pop-up opens, the day's adverts are reset, nothing is taken.
    EXPECT_FALSE(energy->TryStartLevel());
    EXPECT_TRUE(popUp->IsShowing());
    EXPECT_EQ(persistence->EnergyAdsRemainingForToday().Value(), 3);
    EXPECT_EQ(persistence->EnergyRechargeDay().Value(), "2031-03-07");
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 3);

    // Six covers the cost of 4. With charging off the level starts and the energy stays at 6; with
    // charging on the start takes 4 and leaves 2.
    HeroOf(T::Brindlecove)->FatigueStatus = 6;
    misc->MiscellaneousData.ChargeEnergy = false;
    EXPECT_TRUE(energy->TryStartLevel());
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 6);
    misc->MiscellaneousData.ChargeEnergy = true;
    EXPECT_TRUE(energy->TryStartLevel());
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 2);
}

TEST_F(HeroEnergy, RefillsGoToTheEquippedHeroAndStopAtItsMaximum) {
    // The first hero keeps its single point until the last line of this test, which proves that no
    // refill went to a hero that is not equipped.
    Unlock(T::Brindlecove, 1, TimeSpan());
    Unlock(T::Warrior, 0, TimeSpan());
    energy->Init(config);

    // Equipping tells the energy service at once.
    persistence->CharacterInventory().EquipCharacter(T::Warrior);
    ASSERT_EQ(energy->CurrentActiveWrapper()->characterType(), T::Warrior);

    // The gem count is kept in two places, in ProfileManager and in the saved profile, so both are
    // set to the same number. 20 gems are below the price of 30, and the failed purchase must
    // leave both energy and gems alone.
    ProfileManager::_gems = 20;
    persistence->Gems().SetValue(20);
    EXPECT_FALSE(energy->BuyEnergyForGems());
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 0);
    EXPECT_EQ(persistence->Gems().Value(), 20);
    // 70 - 30 = 40 gems remain, and the hero gains the 5 points of one purchase.
    ProfileManager::_gems = 70;
    persistence->Gems().SetValue(70);
    EXPECT_TRUE(energy->BuyEnergyForGems());
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 5);
    EXPECT_EQ(persistence->Gems().Value(), 40);

    Own(WeaponID::HeroFatigueRechargePotion, 2);
    energy->UseConsumableToRecharge();
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 10);
    EXPECT_EQ(Held(WeaponID::HeroFatigueRechargePotion), 1);

    // An advert is worth 2 points, but from 9 only one fits below the maximum of 10.
    HeroOf(T::Warrior)->FatigueStatus = 9;
    persistence->EnergyAdsRemainingForToday().SetValue(2);
    adverts->OnLoadAd(AdManager::rewardedPlacementName);
    energy->WatchAdForEnergy();
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 9);  // nothing before the reward
    // The energy arrives with the reward and not with the start of the advert; after it the day's
    // allowance has gone from 2 to 1.
    adverts->GiveRewardToUser();
    EXPECT_EQ(HeroOf(T::Warrior)->FatigueStatus, 10);
    EXPECT_EQ(persistence->EnergyAdsRemainingForToday().Value(), 1);
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 1);
}

TEST_F(HeroEnergy, HeroesBelowTheirMaximumAreNotifiedInTheFirstFreeSlots) {
    // The first hero is full: the second one below its maximum takes the first hero's channel.
    Unlock(T::Brindlecove, 10, TimeSpan());
    // Three points are missing, so the message is due after 3 x 600 = 1800 s. Whole periods are
    // counted from now: the 300 s already gone do not bring it forward.
    Unlock(T::Warrior, 7, TimeSpan::FromSeconds(300));
    energy->Init(config);
    auto scheduled = platform::services::LocalNotifications().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].channel, "hero_channelBrindlecove");
    EXPECT_EQ(scheduled[0].notification.title, "Get back in the fight!");
    EXPECT_EQ(scheduled[0].notification.text, "Your hero Warrior is fully rested");
    EXPECT_EQ(scheduled[0].notification.fireTime, kNow + TimeSpan::FromSeconds(3 * 600));
    EXPECT_EQ(energy->missionNotifications().Slots().size(), 3u);

    // Each tick plans again from scratch.
    energy->Tick();
    // If planning added to the earlier messages instead of replacing them, the two ticks would
    // leave three in the list.
    energy->Tick();
    EXPECT_EQ(platform::services::LocalNotifications().Scheduled().size(), 1u);
}

TEST_F(HeroEnergy, ThePopUpOffersWhatThePlayerCanUse) {
    Unlock(T::Brindlecove, 0, TimeSpan());
    energy->Init(config);
    platform::test::Frame();
    persistence->EnergyAdsRemainingForToday().SetValue(2);
    // The saved day is the clock's own day, so the 2 adverts count as today's and are not reset to
    // 3.
    persistence->EnergyRechargeDay().SetValue("2031-03-07");
    adverts->SetAdIsReady(false);
    ProfileManager::_gems = 10;
    persistence->Gems().SetValue(10);

    popUp->ShowPopUp();
    EXPECT_FALSE(popUp->watchAdButton->Interactable());  // no advert loaded
    EXPECT_EQ(popUp->adsRemainingText->Value(), "2 ads remaining today");
    EXPECT_FALSE(popUp->usePotionButton->Interactable());  // no potion, too few gems
    EXPECT_TRUE(popUp->gemPriceGroup->ActiveSelf());

    adverts->SetAdIsReady(true);
    Own(WeaponID::HeroFatigueRechargePotion, 1);
    // The offer is worked out anew here: with a potion in the inventory the button is usable
    // although the gems are still too few, and the price gives way to the potion group.
    popUp->Refresh();
    EXPECT_TRUE(popUp->watchAdButton->Interactable());
    EXPECT_TRUE(popUp->usePotionButton->Interactable());
    EXPECT_TRUE(popUp->hasConsumablesGroup->ActiveSelf());
    EXPECT_FALSE(popUp->gemPriceGroup->ActiveSelf());
    // Raising the button's own event also tests that the pop-up has connected its handler. The
    // potion takes the energy from 0 to 5 and closes the pop-up.
    popUp->usePotionButton->onClick.Raise();
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 5);
    EXPECT_FALSE(popUp->IsShowing());

    // Without potions the button asks to buy; too few gems at the confirmation gives the error and nothing else.
    ProfileManager::_gems = 40;
    persistence->Gems().SetValue(40);
    ItemConfig::GetConfigItem(WeaponID::HeroFatigueRechargePotion)->m_Name = "Energy Tonic";
    popUp->ShowPopUp();
    popUp->OnUsePostionButton();
    EXPECT_EQ(popUp->confirmPurchaseText->Value(), "Buy Energy Tonic for 30 gems?") << "the potion's name, not its id";
    // The saved gems fall below the price after the question was asked, so the purchase has to
    // check them again when it is confirmed.
    persistence->Gems().SetValue(10);
    popUp->ConfirmPurchase();
    EXPECT_NE(ShownError(), "");
    EXPECT_EQ(HeroOf(T::Brindlecove)->FatigueStatus, 5);
    EXPECT_EQ(persistence->Gems().Value(), 10);
}

TEST_F(HeroEnergy, ABarGreysALockedHeroAndRestoresItOnceUnlocked) {
    Unlock(T::Brindlecove, 2, TimeSpan());
    energy->Init(config);
    auto root = Object::Create("Bar");
    auto icon = Child(root, "Icon")->Add<platform::Image>();
    auto tired = Child(root, "Tired");
    auto bar = root->Add<FatigueStatsUI>();
    bar->slider = Child(root, "Slider")->Add<platform::Slider>();
    bar->heroIcon = icon;
    bar->tiredIcon = tired;
    bar->grayableObjects = {icon};
    // The set-up step is called by hand, after all the widgets it may need have been assigned.
    bar->OnCreate();

    auto warrior = energy->GetCharacterData(T::Warrior);
    bar->UpdateFatigueStatsSlider(warrior);
    EXPECT_TRUE(bar->IsGrayedOut());
    // The locked hero's saved energy is 10, but its bar shows 0; the stored value appears as soon
    // as the hero is unlocked.
    EXPECT_EQ(bar->slider->Value(), 0);
    HeroOf(T::Warrior)->Unlocked = true;
    bar->UpdateFatigueStatsSlider(warrior);
    EXPECT_FALSE(bar->IsGrayedOut());
    EXPECT_EQ(bar->slider->Value(), 10);
    EXPECT_FALSE(tired->ActiveSelf());

    // The equipped hero's bar hears every change of its energy.
    popUp->OnCurrentActivePlayerFatigueUpdate.Add(bar.Get(), &FatigueStatsUI::UpdateFatigueStatsSlider);
    energy->AddPointsToFatigueToCurrentActiveCharacter(1);
    EXPECT_EQ(bar->slider->Value(), 3);
    EXPECT_TRUE(tired->ActiveSelf());  // 3 is below the start cost of 4
}

}  // namespace
}  // namespace game::test
