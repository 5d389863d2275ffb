// The account-wide energy: its catch-up and tick against the cap, the level start, the pop-up and its refills,
// and the one full-energy notification.

#include <gtest/gtest.h>

#include "economy/adverts/AdManager.h"
#include "economy/energy/EnergySystem.h"
#include "platform/core/Clock.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

namespace Clock = platform::Clock;
using platform::DateTime;
using platform::TimeSpan;

// Each time in these tests is reckoned from this instant, so no result depends on the machine's
// clock.
const DateTime kNow(2031, 3, 7, 9, 0, 0);

// An energy system, an inactive pop-up and an advert manager on top of the profile fixture. The
// system is left without Init, so that a test can first store the last regain time, which Init
// reads for its catch-up.
class AccountEnergy : public ProfileRules {
protected:
    AccountEnergy() {
        Clock::Set(kNow);
        // The balance is held twice, in ProfileManager and in the stored data. Both start at 19,
        // one below the cap of 20 that Init passes.
        ProfileManager::_energy = 19;
        persistence->Energy().SetValue(19);
        system = Object::Create("EnergySystem")->Add<EnergySystem>();
        auto popup = Object::Create("Popup");
        popup->SetActive(false);
        system->buyEnergyPopup = popup;
        adverts = Object::Create("AdManager")->Add<AdManager>();
    }
    // As the tests below show, the numbers include a period of 60 s, 5 energy a period, 3 for a
    // level start, a cap of 20, 25 gems for a refill of 10, and 6 from an advert.
    void Init() { system->Init(persistence, 60, 5, 3, 20, 25, 10, 4, 6); }
    void RegainedAgo(double seconds) {
        persistence->LastEnergyRegain().SetValue(
            (kNow - TimeSpan::FromSeconds(seconds)).ToString("MM/dd/yyyy HH:mm:ss"));
    }

    platform::Ref<EnergySystem> system;
    platform::Ref<AdManager> adverts;
};

// An hour away is 3600 / 60 = 60 periods of 5 energy, but the catch-up stops at 20. A tick has no
// such clamp: at 19 it is still below the cap, so it adds the full 5 and ends at 24.
TEST_F(AccountEnergy, TheCatchUpStopsAtTheCapButATickMayPassIt) {
    RegainedAgo(3600);
    Init();
    EXPECT_EQ(persistence->Energy().Value(), 20);
    EXPECT_EQ(system->LastEnergyRegain(), kNow);

    // Puts the balance below the cap again. The catch-up has moved the last regain to kNow, so the
    // tick at 59 s gives nothing and the one at 60 s pays.
    persistence->Energy().SetValue(19);
    Clock::Advance(TimeSpan::FromSeconds(59));
    system->Tick();
    EXPECT_EQ(persistence->Energy().Value(), 19);
    Clock::Advance(TimeSpan::FromSeconds(1));
    system->Tick();
    EXPECT_EQ(persistence->Energy().Value(), 24);
}

TEST_F(AccountEnergy, ARegainTimeStillToComeOrUnreadableBecomesNowAndEnergyComesBackAPeriodLater) {
    struct Case {
        const char* stored;
        const char* what;
    };
    for (const Case c : {Case{"03/10/2031 09:00:00", "three days ahead, the clock set back since"},
                         Case{"last tuesday", "no date and time"}}) {
        SCOPED_TRACE(c.what);
        // The case before moved the clock on by 60 s, so it goes back to kNow, and a new system
        // takes the place of the one already initialised.
        Clock::Set(kNow);
        persistence->Energy().SetValue(10);
        persistence->LastEnergyRegain().SetValue(c.stored);
        system = Object::Create("EnergySystem")->Add<EnergySystem>();
        ASSERT_NO_THROW(Init());
        EXPECT_EQ(system->LastEnergyRegain(), kNow);
        // The repaired time is written back as well, so the bad value is gone from the stored data
        // and not just from the running system.
        EXPECT_EQ(persistence->LastEnergyRegain().Value(), "03/07/2031 09:00:00");
        Clock::Advance(TimeSpan::FromSeconds(60));
        system->Tick();
        EXPECT_EQ(persistence->Energy().Value(), 15);
    }
}

TEST_F(AccountEnergy, BeforeInitNothingWorksAndTheStartIsFreeOnTheFirstStage) {
    EXPECT_THROW(system->TryStartLevel(), std::logic_error);
    EXPECT_THROW(system->OpenEnergyPopup(), std::logic_error);
    EXPECT_EQ(system->costToStartLevel, 0);

    RegainedAgo(0);
    Init();
    // Charging is switched on before the start at stage 1, so it is the stage that makes that
    // start free and not the switch.
    misc->MiscellaneousData.ChargeEnergy = true;
    persistence->CampaignStage().SetValue(1);
    EXPECT_TRUE(system->TryStartLevel());
    EXPECT_EQ(persistence->Energy().Value(), 19);
    // At stage 2 the same call takes 3 energy, 19 - 3 = 16.
    ProfileManager::_campaignStage = 2;
    persistence->CampaignStage().SetValue(2);
    EXPECT_TRUE(system->TryStartLevel());
    EXPECT_EQ(persistence->Energy().Value(), 16);

    // With 2 energy against a cost of 3 the start is refused whole: the pop-up opens and the
    // balance stays at 2.
    ProfileManager::_energy = 2;
    persistence->Energy().SetValue(2);
    EXPECT_FALSE(system->TryStartLevel());
    EXPECT_TRUE(system->buyEnergyPopup->ActiveSelf());
    EXPECT_EQ(persistence->Energy().Value(), 2);
}

TEST_F(AccountEnergy, TheGemRefillChecksTheBalanceAtTheConfirmation) {
    RegainedAgo(0);
    Init();
    ProfileManager::_gems = 30;
    persistence->Gems().SetValue(30);
    system->OpenEnergyPopup();
    // The gems fall to 10 while the pop-up is open, below the price of 25. A check made at the
    // opening alone would let this purchase through.
    persistence->Gems().SetValue(10);
    system->ConfirmGemPurchase();
    EXPECT_NE(ShownError(), "");
    EXPECT_EQ(persistence->Energy().Value(), 19);
    EXPECT_FALSE(system->buyEnergyPopup->ActiveSelf());

    CloseError();
    ProfileManager::_gems = 30;
    persistence->Gems().SetValue(30);
    // 30 - 25 leaves 5 gems, and the refill takes energy from 19 to 29: a bought refill may pass
    // the cap of 20 too.
    system->ConfirmGemPurchase();
    EXPECT_EQ(persistence->Gems().Value(), 5);
    EXPECT_EQ(persistence->Energy().Value(), 29);
    EXPECT_EQ(ProfileManager::_energy, 29) << "the fly-in carries the refill into the shown balance";

    persistence->EnergyAdsRemainingForToday().SetValue(1);
    // The advert has to be loaded before it is asked for, as the manager refuses a request without
    // one. The reward then adds 6, 29 + 6 = 35, and uses up the last advert of the day.
    adverts->OnLoadAd(AdManager::rewardedPlacementName);
    system->WatchAdForEnergy();
    adverts->GiveRewardToUser();
    EXPECT_EQ(persistence->Energy().Value(), 35);
    EXPECT_EQ(persistence->EnergyAdsRemainingForToday().Value(), 0);
}

TEST_F(AccountEnergy, WithoutARegainStepNothingRegainsAndNoFullEnergyIsPlanned) {
    RegainedAgo(3600);
    system->Init(persistence, 0, 0, 3, 20, 25, 10, 4, 6);  // both would divide
    EXPECT_EQ(persistence->Energy().Value(), 19);
    // 12 is below the cap and would normally plan a notification, but with no regain step there is
    // no time at which energy would be full.
    persistence->Energy().SetValue(12);
    EXPECT_TRUE(platform::services::LocalNotifications().Scheduled().empty());
}

TEST_F(AccountEnergy, AnyChangeOfTheBalanceReplacesEveryScheduledNotification) {
    RegainedAgo(0);
    Init();
    auto& notifications = platform::services::LocalNotifications();
    platform::services::NotificationChannel other;
    other.id = "mission_channel0";
    notifications.RegisterChannel(other);
    // Planned on another channel five hours ahead. The single entry found after the balance
    // changes shows that this one was dropped as well.
    notifications.SendNotification({"Mission Completed!", "", "", "", kNow.AddHours(5)}, "mission_channel0");

    // The division is a whole one, 8 / 5 = 1, so the part of a step left over adds no time.
    persistence->Energy().SetValue(12);  // (20 - 12) / 5 = 1 step of 60 s after the last regain
    auto scheduled = notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].channel, "energy_channel");
    EXPECT_EQ(scheduled[0].notification.text, "Your energy is fully charged");
    EXPECT_EQ(scheduled[0].notification.fireTime, kNow + TimeSpan::FromSeconds(60));

    // At the cap there is nothing to wait for, so the old notification is removed and no new one
    // takes its place.
    persistence->Energy().SetValue(20);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

}  // namespace
}  // namespace game::test
