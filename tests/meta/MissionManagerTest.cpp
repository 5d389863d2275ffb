// The mission flow: launch with a mercenary or a hero, the falling skip price, the skip, the claim and its new
// offer, the restart that finishes what ended while closed, the success roll, the manager's debugging lines, and
// the mission screen's slots: their texts, their opening and closing, and the icons of the reward won.

#include <algorithm>

#include <gtest/gtest.h>

#include "content/meta/MetaScreens.h"
#include "content/widgets/Widgets.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/screens/MissionDetailsUI.h"
#include "meta/missions/screens/MissionHeroUI.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/widgets/EquipmentIcon.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::DateTime;

// Drives a real MissionManager over a seven-row table, a seeded profile and a clock that moves
// only when a test sets it. A test fetches the offers first, since Offer reads the list that
// fetching fills, then launches one, moves the time with At, calls MissionTick and checks the
// mission's record, the balances and the offer list. A restart is played by keeping the stored
// JSON, destroying the manager and building another over the same profile. MissionScreen puts the
// real screen over that same manager, and there the slots' animations advance with frames while
// mission time stays with the clock.
class Missions : public ProfileRules {
protected:
    // The seed and the clock are set before anything can read them. Table, levels and skip prices
    // are in place before the manager is created, and the balances before any test launches a
    // mission.
    Missions() {
        platform::Random::SetSeed(11);  // the offers are drawn at random
        platform::Clock::Set(start);
        table = Object::Create("MissionConfig")->Add<MissionConfig>();
        std::vector<MissionsConfigData> rows;
        // Seven rows for five offers leave two unused titles, so a claimed mission can be
        // replaced. The titles differ because missions are looked up by title, and the costs run
        // from 100 to 106.
        for (int i = 0; i < 7; ++i) rows.push_back(Row("Mission " + std::to_string(i), 100 + i, 3600, 100));
        table->preDefinedMissions = rows;
        levels = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        levels->UserExpDataConfigLoaded = true;
        // Emptied first, so that the 10 gems under key 1 are the only price in the list and every
        // one-hour mission here starts at 10.
        misc->MiscellaneousData.MissionSkipGemCostList = {};
        misc->MiscellaneousData.MissionSkipGemCostList.insert_or_assign(1, 10);
        manager = Object::Create("MissionManager")->Add<MissionManager>();
        manager->CreateNotificationChannels();
        // Brindlecove is the equipped hero in these tests; Warrior and Samoan are unlocked besides
        // so that there are heroes who are not equipped.
        OwnHeroes(CharacterTypes::Brindlecove);
        persistence->CharacterInventory().UnlockCharacter(CharacterTypes::Warrior, false);
        persistence->CharacterInventory().UnlockCharacter(CharacterTypes::Samoan, false);
        persistence->Coins().SetValue(1000);
        persistence->Gems().SetValue(50);
        // ProfileManager is given the same 1000 coins as the stored balance, so the two agree when
        // a test begins.
        ProfileManager::Setm_Coins(1000);
    }
    // Success pays 300 and failure 30, so the coins gained tell which reward was claimed. Both
    // rewards sit behind shared pointers: a copy of the row still points at the same reward
    // objects, while its cost, duration and chance are its own.
    static MissionsConfigData Row(std::string title, int cost, float seconds, float chance) {
        MissionsConfigData row;
        // With every row at level 1 there is a single band to draw from, so a draw does not depend
        // on which higher level the user has.
        row.PlayerLevel = 1;
        row.MissionInfo.MissionID = MissionType::Default;
        row.MissionInfo.Title = std::move(title);
        row.MissionInfo.MissionMercenaryGoldCost = cost;
        row.MissionInfo.Duration = seconds;
        row.BaseSuccessChance = chance;
        row.MissionRewards.MissionSuccessRewards = std::make_shared<RewardWrapper>();
        row.MissionRewards.MissionSuccessRewards->GoldAmount = 300;
        row.MissionRewards.MissionFailRewards = std::make_shared<RewardWrapper>();
        row.MissionRewards.MissionFailRewards->GoldAmount = 30;
        return row;
    }
    // Returns a copy, which stays valid when a claim changes the list. An index past the offers
    // throws instead of reading outside the list.
    MissionsConfigData Offer(int i) { return manager->selectedRandomMissions.at(i); }
    // The selection has to come first, because LaunchMission is told only who goes, not on which
    // mission. UNDEFINED as the hero sends the mercenary.
    void Launch(int offer, CharacterTypes hero) {
        manager->SetCurrentSelectedMission(Offer(offer));
        manager->LaunchMission(hero);
    }
    // Counts from the fixed start, not from the current time, so At(30) after At(59) goes back. It
    // only sets the clock; prices and endings wait for the next MissionTick or start-up.
    void At(double minutes) { platform::Clock::Set(start.AddSeconds(minutes * 60)); }

    const DateTime start{2031, 3, 7, 9, 0, 0};
    platform::Ref<MissionConfig> table;
    platform::Ref<UserExpRewardsConfig> levels;
    platform::Ref<MissionManager> manager;
};

TEST_F(Missions, AMercenaryMissionRunsIsSkippedAtItsFallingPriceAndPaysOnce) {
    manager->InitFetchMissions();
    ASSERT_EQ(manager->selectedRandomMissions.size(), 5u);
    // Kept as a copy because the claim below takes this offer out of the list, while the lookups
    // after it still need its title.
    const auto row = Offer(0);
    Launch(0, CharacterTypes::UNDEFINED);
    // The offer is random, so its cost is read from the row: 1000 less something between 100 and
    // 106.
    EXPECT_EQ(persistence->Coins().Value(), 1000 - row.MissionInfo.MissionMercenaryGoldCost);
    // This reference is held to the end of the test. After the claim the manager no longer finds
    // the mission, but the record can still be read to see that its notification was given up.
    auto record = manager->GetMissionData(row);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->MissionStartTime, "03/07/2031 09:00:00");
    EXPECT_EQ(record->MissionEndTime, "03/07/2031 10:00:00");
    EXPECT_FALSE(record->NotificationID.empty()) << "its slot notifies at the end";
    EXPECT_TRUE(ProfileManager::StartIdleTutorialCompleted());

    // One hour, 10 gems: one gem less per six minutes, never below 1.
    const struct {
        double minute;
        int price;
    } ticks[] = {{0, 10}, {5.9, 10}, {6, 9}, {12, 8}, {30, 5}, {59, 1}};
    // The price falls by whole steps of 60 / 10 = 6 minutes. At 5.9 no step is complete; at 59
    // nine are, so 10 - 9 = 1. The jump from minute 12 to 30 makes one tick account for three
    // steps, from 8 down to 5.
    for (const auto& t : ticks) {
        At(t.minute);
        manager->MissionTick();
        EXPECT_EQ(record->CurrentGemCostToSkip, t.price) << "minute " << t.minute;
    }
    At(30);
    // The loop left the price at 1 and no tick follows the move back to minute 30, so the
    // half-time price is written by hand. The skip then takes 50 - 5 = 45.
    record->CurrentGemCostToSkip = 5;
    manager->SkipMission(row);
    EXPECT_EQ(persistence->Gems().Value(), 45);
    EXPECT_FALSE(record->IsActive);
    EXPECT_TRUE(record->IsSuccess) << "a chance of 100 always succeeds";
    // A finished mission counts here until it is claimed; after the claim the count is 0 again.
    EXPECT_EQ(manager->GetNumberOfCompletedMission(), 1);

    // Read after the launch and the skip, so the difference below is the reward alone.
    const int coins = persistence->Coins().Value();
    EXPECT_TRUE(manager->ClaimReward(row, nullptr));
    EXPECT_FALSE(manager->ClaimReward(row, nullptr)) << "a second tap pays nothing";
    EXPECT_EQ(persistence->Coins().Value(), coins + 300);
    EXPECT_FALSE(manager->GetMissionData(row));
    EXPECT_EQ(manager->selectedRandomMissions.size(), 5u) << "a new offer takes its place";
    EXPECT_EQ(manager->GetNumberOfCompletedMission(), 0);
    EXPECT_TRUE(record->NotificationID.empty()) << "its slot is free again";
}

TEST_F(Missions, AHeroGoesWithItsBonusAndCannotGoTwice) {
    // Entry 1 is the Warrior's. The bigger Combat figure stands first, so taking the first
    // modifier would give 150 and adding them all 157.5, instead of 100 + 7.5. It is set before
    // the launch, which fixes the chance in the record.
    heroTable->CharacterConfigs[1]->MissionStats = {{MissionType::Combat, 50}, {MissionType::Default, 7.5f}};
    manager->InitFetchMissions();
    Launch(0, CharacterTypes::Warrior);
    auto record = manager->GetMissionData(Offer(0));
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->SuccessChanceWithModifier, 107.5f) << "only the Default modifier counts";
    EXPECT_EQ(persistence->Coins().Value(), 1000) << "a hero costs no gold";
    // Filled in by IsHeroUsable with the reason for a refusal, and used again for the next hero.
    MissionManager::HeroUsageState state{};
    EXPECT_FALSE(manager->IsHeroUsable(CharacterTypes::Warrior, state));
    EXPECT_EQ(state, MissionManager::HeroUsageState::OnMission);
    EXPECT_FALSE(manager->IsHeroUsable(CharacterTypes::Brindlecove, state));
    EXPECT_EQ(state, MissionManager::HeroUsageState::Equipped);
    EXPECT_FALSE(manager->IsLastHeroAvailable(CharacterTypes::Samoan)) << "the equipped hero stays home";
    EXPECT_FALSE(manager->IsLastHeroAvailable(CharacterTypes::Warrior));
}

// The slot's chance follows the hero chosen and is the chance the mission then goes with.
TEST_F(Missions, ASlotShowsTheChanceThatItsChoiceWouldGoWith) {
    heroTable->CharacterConfigs[1]->MissionStats = {{MissionType::Default, 5}};
    manager->InitFetchMissions();
    auto slot = Object::Create("Slot")->Add<MissionDetailsUI>();
    // The slot is built bare, without the screen, so the one label this test reads is made and
    // wired by hand as a child of the slot.
    slot->missionChanceText = Object::Create("Chance", platform::Ref<Object>(&slot->Owner()))->Add<platform::Text>();
    slot->SetMissionDetails(Offer(0));
    EXPECT_EQ(slot->missionChanceText->Value(), "100% Chance of Succeeding");
    slot->UpdateHeroInfo(CharacterTypes::Warrior);
    EXPECT_EQ(slot->missionChanceText->Value(), "105% Chance of Succeeding");
    Launch(0, CharacterTypes::Warrior);
    // Before the launch this choice meant the plain 100%. Now the record's 105 must win over
    // whatever is picked in the slot.
    slot->UpdateHeroInfo(CharacterTypes::UNDEFINED);
    EXPECT_EQ(slot->missionChanceText->Value(), "105% Chance of Succeeding") << "a running mission keeps its chance";
    EXPECT_FLOAT_EQ(manager->GetMissionData(Offer(0))->SuccessChanceWithModifier, 105);
}

TEST_F(Missions, EachSlotJudgesTheMercenaryByItsOwnMissionsPrice) {
    // Five cheap rows and the costly one make six, of which five are drawn, so the costly mission
    // may be missing from the offers.
    table->preDefinedMissions->resize(5);
    table->preDefinedMissions->push_back(Row("Costly", 5000, 60, 100));
    manager->InitFetchMissions();
    // The offers are drawn at random; take one that is not the costly mission.
    MissionsConfigData cheap;
    // At most one offer is the costly one, so at least four match and the last of them is kept.
    for (const auto& offer : manager->selectedRandomMissions)
        if (offer.MissionInfo.Title != "Costly") cheap = offer;
    // Taken from the table and not from the offers, since the draw may have left it out. The
    // lookup goes by title, so the zeros in the key do not matter.
    const auto costly = table->GetMissionData(MissionBasicInfo{MissionType::Default, 0, "Costly", 0, false});
    // If the manager priced the mercenary by the selected mission, it would refuse the cheap one
    // too: 5000 is more than the 1000 coins held, while the cheap rows cost 104 at most.
    manager->SetCurrentSelectedMission(costly);  // opened last
    MissionManager::HeroUsageState state{};
    EXPECT_TRUE(manager->IsHeroUsable(CharacterTypes::UNDEFINED, state, cheap));
    EXPECT_FALSE(manager->IsHeroUsable(CharacterTypes::UNDEFINED, state, costly));
    EXPECT_EQ(state, MissionManager::HeroUsageState::NotEnoughGold);
}

TEST_F(Missions, ARestartFinishesWhatEndedWhileClosedAndKeepsItsOffers) {
    manager->InitFetchMissions();
    Launch(0, CharacterTypes::UNDEFINED);
    const auto first = Offer(0);
    // The second mission is stretched to two hours, so that at minute 61 the first has ended and
    // this one has 59 minutes left. The duration is a plain value, so offers already drawn keep
    // the old one and the row has to be fetched from the table again before it is selected.
    for (auto& row : *table->preDefinedMissions)
        if (row.MissionInfo.Title == Offer(1).MissionInfo.Title) row.MissionInfo.Duration = 7200;
    manager->SetCurrentSelectedMission(table->GetMissionData(Offer(1).MissionInfo));
    manager->LaunchMission(CharacterTypes::Warrior);
    // Going through the JSON drops what is not stored, such as the notification ids, so the new
    // manager has to set those up itself.
    const std::string stored = persistence->ActiveMissions().ToJson(persistence->ActiveMissions().Value());

    // A new run of the app, 61 minutes later.
    platform::Destroy(platform::Ref<Object>(&manager->Owner()));
    platform::test::Frame(1);
    // The clock moves only once the old manager has been destroyed, so it is the new one that
    // finds the first mission overdue.
    At(61);
    // The stored missions must be back before InitFetchMissions, which puts them at the head of
    // the offers and draws only the three still lacking.
    persistence->ActiveMissions().Set(stored);
    manager = Object::Create("MissionManager")->Add<MissionManager>();
    manager->CreateNotificationChannels();
    manager->InitFetchMissions();
    ASSERT_EQ(manager->currentActiveMissions.size(), 2u);
    EXPECT_EQ(manager->selectedRandomMissions[0].MissionInfo.Title, first.MissionInfo.Title) << "stored ones first";
    EXPECT_EQ(manager->selectedRandomMissions.size(), 5u);
    EXPECT_FALSE(manager->currentActiveMissions[0]->IsActive) << "finished during start-up";
    EXPECT_TRUE(manager->currentActiveMissions[1]->IsActive);
    EXPECT_EQ(manager->GetNumberOfCompletedMission(), 1) << "the badge";
    EXPECT_TRUE(manager->currentActiveMissions[0]->NotificationID.empty()) << "only running ones are scheduled again";
    // The finished mission takes no channel, so the first one goes to the mission that stands
    // second.
    EXPECT_EQ(manager->currentActiveMissions[1]->NotificationID, "mission_channel0");
    EXPECT_TRUE(manager->ClaimReward(first, nullptr));
}

// Below 100 the roll does not depend on the figure: 10 and 99 win equally often. From 100 up it
// cannot fail.
TEST_F(Missions, EveryChanceBelowAHundredSucceedsFiveTimesInSix) {
    platform::Random::SetSeed(7);
    for (float chance : {10.0f, 83.0f, 99.0f}) {
        int wins = 0;
        // Each win adds 1, and 1200 * 5 / 6 = 1000 are expected. The standard deviation is about
        // 13, so a margin of 60 lets ordinary spread through but not another rate, and the fixed
        // seed makes the run repeatable.
        for (int i = 0; i < 1200; ++i) wins += manager->WasMissionSuccessfull(chance);
        EXPECT_NEAR(wins, 1000, 60) << chance;
    }
    for (float chance : {100.0f, 120.0f}) EXPECT_TRUE(manager->WasMissionSuccessfull(chance));
}

// Every log line written while it lives, its level's stamp and caller left in front of the text.
class LogLines {
public:
    // The listener holds this object's address, so a LogLines must stay where it was built and not
    // be copied or moved.
    LogLines() : id_(platform::Log::AddListener([this](const platform::LogLine& l) { lines_.push_back(l.text); })) {}
    // Runs before the members are destroyed, so no line can arrive once the list is gone.
    ~LogLines() { platform::Log::RemoveListener(id_); }
    // Compares the end of a line, which skips the stamp in front but still requires the text to
    // run to the very end.
    bool Has(const std::string& text) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.ends_with(text); });
    }
    // For lines whose remainder, such as a time, the test does not spell out.
    bool Any(const std::string& part) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

private:
    // Declared before id_, and so built before the listener is added in id_'s initializer.
    std::vector<std::string> lines_;
    int id_;
};

TEST_F(Missions, TheTickAndTheSkipPriceWriteTheirLinesOnlyUnderTheirOptions) {
    const std::string launched = "mission.CurrentGemCostToSkip =  [10] for ";
    {
        // Lives only in this block, so the lines of the silent part cannot be mistaken for those
        // collected afterwards.
        LogLines log;  // no option set
        manager->InitFetchMissions();
        Launch(0, CharacterTypes::UNDEFINED);
        // Minute 6 completes a price step, so this tick has a reduction to report and keeps quiet
        // only because no option is set.
        At(6);
        manager->MissionTick();
        EXPECT_FALSE(log.Any("Mission Manager Init") || log.Any("Still Ticking") || log.Any("Gem") ||
                     log.Any(launched));
    }
    using O = MissionManager::DebuggingOptions;
    // The options are bits and can be combined. EVENTS stays off until the restart below.
    manager->debuggingOptions = static_cast<int>(O::TICKS) | static_cast<int>(O::GEMS_CALCULATIONS);
    // Two missions run from here on, so the title in a line tells which of them it is about.
    const std::string title = Offer(1).MissionInfo.Title;
    LogLines log;
    // The second mission starts at minute 10, so its first price step falls at minute 16 and its
    // end at minute 70.
    At(10);
    manager->SetCurrentSelectedMission(Offer(1));
    manager->LaunchMission(CharacterTypes::UNDEFINED);
    EXPECT_TRUE(log.Has(launched + title));
    At(13);
    manager->MissionTick();
    EXPECT_TRUE(log.Any("Not enough Time has Passed for Gem Reduction, ")) << "three of its six minutes passed";
    EXPECT_TRUE(log.Has(" is Next Reduction Time for " + title));
    EXPECT_TRUE(log.Has("Still Ticking for " + title + ", Time Left [0 h - 57 m - 0 s ]"));
    EXPECT_TRUE(log.Any(" Mission " + title + " EndTime = ")) << "each running mission's end is checked";
    // For the second mission 70 - 16 = 54 minutes are left and one step is done, giving 10 - 1 =
    // 9. The first is two steps down by now, so the line with one gem deducted can only be the
    // second's.
    At(16);
    manager->MissionTick();
    EXPECT_TRUE(log.Has("Update Gem's Values"));
    EXPECT_TRUE(log.Has("Time in Minutes [60] / missionGemSkipCost [10] = Reduction Rate 6"));
    EXPECT_TRUE(log.Has("Time Left [54]"));
    EXPECT_TRUE(log.Has("mission.CurrentGemCostToSkip =  [9] missionGemSkipCost 10 - gemsDeducted 1"));
    EXPECT_TRUE(log.Any("Next Check Time "));
    EXPECT_EQ(manager->GetMissionData(Offer(1))->CurrentGemCostToSkip, 9);

    // The next start prices the stored missions afresh and says how.
    const std::string stored = persistence->ActiveMissions().ToJson(persistence->ActiveMissions().Value());
    // Read before the manager is destroyed, since the options live in it and a new manager does
    // not inherit them.
    const int options = manager->debuggingOptions | static_cast<int>(O::EVENTS);
    platform::Destroy(platform::Ref<Object>(&manager->Owner()));
    platform::test::Frame(1);
    persistence->ActiveMissions().Set(stored);
    manager = Object::Create("MissionManager")->Add<MissionManager>();
    // Set before InitFetchMissions, because the lines checked below are written during that call.
    manager->debuggingOptions = options;
    manager->CreateNotificationChannels();
    manager->InitFetchMissions();
    EXPECT_TRUE(log.Any("<color=cyan>Mission Manager Init </color>, Has Mission Config Loaded = "));
    EXPECT_TRUE(log.Has("Calculating Saved Missions Gem Values"));
    EXPECT_TRUE(log.Any("missionDurationMins [60] reductionRate 6 reductionRateTimeSpan "));
}

// The real mission screen over the manager: its slots open and close by animation, and a finished mission shows
// only the gold, gems and items it won.
class MissionScreen : public Missions {
protected:
    // The base constructor has already made the manager and the table. The icon prefab is set
    // before the screen is built, and the offers are fetched before it is shown, so that its slots
    // have missions to display.
    MissionScreen() {
        screens->ItemVisualMissionPrefab = &content::widgets::ItemVisualPrefab();
        // Built as a scene is, with its hooks held back until it is wired.
        static const platform::Template screen{"Canvas", [](Object& root) {
                                                   root.Add<platform::RectTransform>()->SetSize({1080, 1920});
                                                   root.Add<platform::Canvas>();
                                                   content::BuildMissionScreen(platform::Ref<Object>(&root));
                                               }};
        ui = platform::Instantiate(screen)->GetInChildren<MissionUI>();
        manager->InitFetchMissions();
        ui->ShowMissionScreen();
        platform::test::Frame(1);
    }
    platform::Ref<MissionDetailsUI> Slot(int i) { return ui->SlotsInUse().at(i); }
    // Reads the height the slot asks its layout for, which is the value the animation changes.
    static float Height(const MissionDetailsUI& slot) {
        return slot.Owner().Get<platform::LayoutElement>()->preferredHeight;
    }
    // The turn about z in degrees. A half turn may come out as 180 or -180, so a check of the open
    // state has to drop the sign.
    static float ArrowTurn(const MissionDetailsUI& slot) {
        return glm::degrees(glm::eulerAngles(slot.arrowIconParent->LocalRotation()).z);
    }
    platform::Ref<MissionUI> ui;
};

TEST_F(MissionScreen, ASlotOpensAndClosesByAnimationAndScrollsIntoView) {
    // The fourth of five slots, low enough in the list that opening it calls for a scroll.
    auto slot = Slot(3);
    const float closed = slot->minimizedSize, open = slot->expandedSize;
    slot->missionSlotToggle->SetIsOn(true);
    platform::test::Frame(3);
    EXPECT_GT(Height(*slot), closed);
    EXPECT_LT(Height(*slot), open) << "it grows over half a second, not at once";
    EXPECT_TRUE(ui->isRefreshingUI);
    // With the three frames before, 33 have passed; at 60 frames a second that is 0.55 seconds,
    // just over the animation's half second.
    platform::test::Frame(30);  // half a second
    EXPECT_FLOAT_EQ(Height(*slot), open);
    EXPECT_NEAR(std::abs(ArrowTurn(*slot)), 180, 0.5f) << "the arrow points the other way";
    EXPECT_FALSE(ui->isRefreshingUI) << "the rebuild every frame ends with the animation";
    platform::test::Frame(32);  // the list takes another half second to bring the slot into view
    // The list scrolled down as far as it goes, so the whole open slot is in view.
    const auto view = ui->uiScrollRect.UIScrollRectObject->Owner().Get<platform::RectTransform>()->WorldRect();
    // In a world rectangle y is the bottom edge and w the top, so the slot is in view when both
    // lie between the view's own.
    const auto shown = slot->missionSlotRectTransfrom->WorldRect();
    // Zero is the bottom of the scroll range.
    EXPECT_LT(ui->uiScrollRect.UIScrollRectObject->VerticalNormalizedPosition(), 0.01f);
    EXPECT_GE(shown.y, view.y - 1) << "its bottom is on screen";
    EXPECT_LE(shown.w, view.w + 1) << "its top is on screen";

    slot->missionSlotToggle->SetIsOn(false);
    platform::test::Frame(40);
    EXPECT_FLOAT_EQ(Height(*slot), closed);
    EXPECT_NEAR(ArrowTurn(*slot), 0, 0.5f);
    const auto list = ui->missionContentTransfrom->Get<platform::RectTransform>()->WorldRect();
    EXPECT_NEAR(list.w, view.w, 1) << "the shorter list is back at its top, not scrolled past its end";
}

TEST_F(MissionScreen, TheRewardWonShowsNeitherTokensNorChestsNorTheHiddenItemAndReusesItsIcons) {
    // The offers were drawn before this, yet the slot sees the change, because its copy of the row
    // shares the reward object. Every row is changed since the draw decides which mission is in
    // slot 0.
    for (auto& row : *table->preDefinedMissions) {
        auto& reward = *row.MissionRewards.MissionSuccessRewards;
        reward.GoldAmount = 110;
        reward.EventTokensAmount = 77;
        reward.ChestToTrigger = ChestTypes::RareChest;
        reward.UnknownItem = true;
        reward.itemRewards = {{WeaponID::WeaponUpgrade, 2, 1}, {WeaponID::ArmorUpgrade, 3, 1}};
    }
    auto slot = Slot(0);
    manager->SetCurrentSelectedMission(slot->MissionDataConfig);
    manager->LaunchMission(CharacterTypes::UNDEFINED);
    // No time has passed, so the skip costs 10 of the 50 gems, and the chance of 100 makes sure
    // that the success reward is won.
    manager->SkipMission(slot->MissionDataConfig);
    slot->RefreshUI();
    // Lists what a player would see, in order. Hidden icons stay in the list for reuse, so
    // inactive ones are passed over, and an icon is read as gold only while its gold text is
    // switched on.
    auto shown = [&] {
        std::vector<std::string> amounts;
        for (const auto& icon : slot->misionRewardsGainedList)
            if (icon && icon->Owner().ActiveSelf())
                amounts.push_back(icon->AmountTxtGold->Owner().ActiveSelf() ? icon->AmountTxtGold->Value()
                                                                            : icon->AmountTxt->Value());
        return amounts;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"110", "2", "3"})) << "gold and the two items; no 77 tokens";
    const std::size_t made = slot->misionRewardsGainedItemHolder->ChildCount();
    slot->RefreshUI();
    EXPECT_EQ(slot->misionRewardsGainedItemHolder->ChildCount(), made) << "a redraw reuses its icons";
    RewardWrapper items;
    items.itemRewards = {{WeaponID::WeaponUpgrade, 5, 1}};
    // One item after three icons: the first icon has to change from gold to item and the other two
    // have to hide.
    slot->GenerateRewards(items);
    EXPECT_EQ(shown(), (std::vector<std::string>{"5"})) << "the gold icon, reused for an item, shows no gold";
    slot->GenerateRewards(RewardWrapper{});
    EXPECT_TRUE(shown().empty()) << "an empty reward hides them all";
    // Hiding leaves the icons in the holder, ready for the next reward.
    EXPECT_EQ(slot->misionRewardsGainedItemHolder->ChildCount(), made);
}

// The times are in seconds: 90000 / 3600 = 25 hours, with no day split off, and 7500 leaves 300
// seconds, shown as 5 minutes without a leading zero. A modifier of zero gets no sign.
TEST(MissionSlotTexts, HoursCountWholeDaysAndModifiersKeepTheirSign) {
    EXPECT_EQ(MissionDetailsUI::HoursAndMinutes(90000), "25h 0m") << "a day and an hour";
    EXPECT_EQ(MissionDetailsUI::HoursAndMinutes(5400), "1h 30m");
    EXPECT_EQ(MissionDetailsUI::HoursAndMinutes(7500), "2h 5m");
    EXPECT_EQ(MissionHeroUI::ModifierText(7.5f), "+7.5%");
    EXPECT_EQ(MissionHeroUI::ModifierText(-5), "+ -5%");
    EXPECT_EQ(MissionHeroUI::ModifierText(0), "0%");
}

}  // namespace
}  // namespace game::test
