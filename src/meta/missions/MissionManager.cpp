/*
 * Takes missions from offer to payout: it waits for the configuration, restores the stored
 * records, fills the free places with random offers and ticks at a fixed real-time interval while
 * a mission is running. Records in currentActiveMissions and offers in selectedRandomMissions are
 * paired by title, and a change of running state has to reach the record, the offer and the table
 * row. A launch adds a record, a tick or a skip finishes it, and a claim pays it, removes the
 * record and its offer, and draws a new offer. Launch, completion and claim each store the record
 * list.
 */
#include "meta/missions/MissionManager.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "meta/MetaRewards.h"
#include "meta/missions/screens/MissionDetailsUI.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// The title is the whole key, so two records with one title could not be told apart. The draw of
// offers avoids this by excluding the titles already on offer.
bool SameTitle(const MissionData& record, const MissionsConfigData& row) {
    return record.MissionBasicInfo.Title == row.MissionInfo.Title;
}

// The start-idle tutorial makes the mercenary free; it belongs to the menu tutorial.
bool StartIdleTutorialRunning() {
    return UITutorialManager::StartIdleRunning();
}

}  // namespace

void MissionManager::OnCreate() {
    Singleton::DoNotDestroy<MissionManager>::OnCreate();
}

void MissionManager::OnStart() {
    CreateNotificationChannels();
    StartRoutine(WaitForPlayerData());
}

// Both tables must be ready before the lists are built: restored records are looked up in the
// mission table, and the draw needs the experience table to turn experience into a level.
platform::Routine MissionManager::WaitForPlayerData() {
    co_await platform::Seconds{0.3f};
    co_await platform::Until([] { return MissionConfig::Instance() && MissionConfig::Instance()->IsConfigLoaded(); });
    co_await platform::Until(
        [] { return UserExpRewardsConfig::Instance() && UserExpRewardsConfig::Instance()->UserExpDataConfigLoaded; });
    InitFetchMissions();
}

void MissionManager::SetCurrentSelectedMission(const MissionsConfigData& row) {
    // An undefined row leaves the earlier selection standing, and LaunchMission would then start
    // that one.
    if (row.MissionInfo.MissionID == MissionType::UNDEFINED) return;
    currentSelectedMission_ = row;
    if (Debug(DebuggingOptions::EVENTS)) HSDebug::Log("Selected " + row.MissionInfo.Title + " Mission");
}

void MissionManager::InitFetchMissions() {
    // Running the rest twice would clear both lists and draw other offers.
    if (hasIntialized_) {
        if (Debug(DebuggingOptions::EVENTS))
            HSDebug::LogError("<color=orange>Mission Manager Already Initialized </color>.");
        return;
    }
    auto config = MissionConfig::Instance();
    if (Debug(DebuggingOptions::EVENTS))
        HSDebug::Log(platform::Format("<color=cyan>Mission Manager Init </color>, Has Mission Config Loaded = {0}",
                                      config && config->IsConfigLoaded()));
    waitRealTimeIntervals = platform::RealSeconds{static_cast<float>(INTERVAL)};
    currentActiveMissions.clear();
    selectedRandomMissions.clear();
    auto* stored = ProfileManager::PlayerPersistence
                       ? ProfileManager::PlayerPersistence->ActiveMissions().GetAllSavedMissionData()
                       : nullptr;
    if (stored) {
        currentActiveMissions = *stored;
        CalculateGemCostOnRetuen();
        // Finishes the missions whose end passed while the game was closed. It has to run before
        // the loop below, which copies each record's IsActive into the table and the offers.
        MissionTick();
        for (const auto& record : currentActiveMissions) {
            if (!record) continue;
            MissionsConfigData row = config ? config->GetMissionData(record->MissionBasicInfo) : MissionsConfigData{};
            if (config) config->UpdateMissionStatus(record->MissionBasicInfo, record->IsActive);
            // The record's own info gives the offer a title, without which it could not be paired
            // with its record again. The row's other fields keep their defaults.
            if (row.MissionInfo.Title.empty()) row.MissionInfo = record->MissionBasicInfo;  // no longer in the table
            row.MissionInfo.IsActive = record->IsActive;
            selectedRandomMissions.push_back(row);
        }
    }
    // When every place is taken there is nothing to draw, so the screen is filled from here;
    // otherwise SelectRandomMissions does it after the draw.
    if (IsMaxMissions()) {
        if (auto ui = MissionUI::Instance()) ui->InitUI(selectedRandomMissions);
    } else {
        SelectRandomMissions();
    }
    CreatPushNotificationForActiveMissions();
    StartTicker();
    hasIntialized_ = true;
}

// A finished mission keeps its place until it is claimed: two running and one waiting to be
// claimed count as three.
bool MissionManager::IsMaxMissions() const {
    int live = 0;
    for (const auto& record : currentActiveMissions)
        if (record && !record->IsClaimed) ++live;
    return live >= maxNumberOfMissions;
}

void MissionManager::SelectRandomMissions() {
    auto config = MissionConfig::Instance();
    int exp = ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->UserExp().Value() : 0;
    auto levels = UserExpRewardsConfig::Instance();
    const int level = levels ? levels->GetLevelfromExp(exp) : 0;
    // Offers for launched missions stay in the list, so they count as filled places. With a
    // maximum of 3 and 2 offers held, one row is drawn.
    const int missing = maxNumberOfMissions - static_cast<int>(selectedRandomMissions.size());
    if (Debug(DebuggingOptions::EVENTS)) {
        HSDebug::Log(platform::Format("Player Level {0}, UserExp {1}", level, exp));
        HSDebug::Log(platform::Format("Number of Missions to Get {0} Missions", missing));
    }
    if (missing == 0) return;
    if (config) {
        // The current offers serve as the exclude list. The draw is complete before the loop body
        // first runs, so adding to that same list here does not disturb it.
        for (auto& row : config->GetRandomMissionsList(level, missing, selectedRandomMissions)) {
            if (Debug(DebuggingOptions::EVENTS)) platform::Log::Info(row.MissionInfo.Title);
            selectedRandomMissions.push_back(std::move(row));
        }
    }
    if (auto ui = MissionUI::Instance()) ui->InitUI(selectedRandomMissions);
}

// The modifier is added as percentage points and the sum is not capped: a base of 80 with a
// modifier of 25 gives 105, which WasMissionSuccessfull treats as certain. A mercenary, passed as
// UNDEFINED, gets the base chance alone.
float MissionManager::SuccessChanceFor(const MissionsConfigData& row, CharacterTypes character) {
    float modifier = 0;
    if (character != CharacterTypes::UNDEFINED)
        if (auto table = CharacterConfig::Instance())
            modifier = table->GetCharacterMissionModifier(character, MissionType::Default).MissionSuccessRate;
    return row.BaseSuccessChance + modifier;
}

void MissionManager::LaunchMission(CharacterTypes character) {
    // Settles the missions that are already over before the new one joins the list. If none is
    // running, this also cancels the ticker, and StartTicker below starts it again.
    MissionTick();
    const MissionsConfigData row = currentSelectedMission_;
    auto record = std::make_shared<MissionData>();
    record->MissionBasicInfo = row.MissionInfo;
    // The record's own IsActive carries the running state. The nested flag is not stored and stays
    // false in the record.
    record->MissionBasicInfo.IsActive = false;
    // The balance is not compared with the price here; IsHeroUsable does that, so ask it before a
    // launch.
    if (character == CharacterTypes::UNDEFINED && !StartIdleTutorialRunning())
        ProfileManager::RemoveCoins(row.MissionInfo.MissionMercenaryGoldCost, true);
    record->ActiveHero = character;
    record->SuccessChanceWithModifier = SuccessChanceFor(row, character);
    record->IsActive = true;
    record->IsClaimed = false;
    // One reading of the clock serves both times, so they lie exactly Duration apart: a mission of
    // 3600 seconds started at 10:00:00 ends at 11:00:00.
    const DateTime now = DateTime::Now();
    record->SetMissionStartDateTime(now);
    record->SetMissionEndDateTime(now.AddSeconds(row.MissionInfo.Duration));
    UpdateGemSkipCost(*record, true);
    currentActiveMissions.push_back(record);
    // The table row and the offer are separate copies of the mission, so each needs its own flag
    // set.
    if (auto config = MissionConfig::Instance()) config->UpdateMissionStatus(row.MissionInfo, true);
    for (auto& offer : selectedRandomMissions)
        if (offer.MissionInfo.Title == row.MissionInfo.Title) offer.MissionInfo.IsActive = true;
    Store();
    if (!ProfileManager::StartIdleTutorialCompleted()) ProfileManager::CompleteStartIdleTutorial();
    AnalyticsManager::StartMission(std::string(platform::json::EnumName(row.MissionInfo.MissionID)),
                                   std::string(platform::json::EnumName(character)));
    ScheduleNotification(*record);
    StartTicker();
    if (auto ui = MissionUI::Instance()) ui->ResetSelectedHeroUIs();
    if (Debug(DebuggingOptions::EVENTS))
        HSDebug::Log("<color=green>New Mission Started " + row.MissionInfo.Title + "</color>");
}

// Can be called at any time: it does nothing while a ticker runs or while the owning object is
// inactive in the scene.
void MissionManager::StartTicker() {
    if (isTicking_ || !Owner().ActiveInHierarchy()) return;
    ticker_ = StartRoutine(StartMissionTicker_CO());
}

platform::Routine MissionManager::StartMissionTicker_CO() {
    if (Debug(DebuggingOptions::EVENTS) || Debug(DebuggingOptions::TICKS)) HSDebug::Log("Called");
    // Leaving before isTicking_ is set keeps the flag clear, so a later StartTicker can try again
    // once a mission has been launched.
    if (!AnyActiveMissions()) co_return;
    isTicking_ = true;
    while (isTicking_) {
        // The wait comes first, so the first tick falls one whole interval after the start.
        co_await waitRealTimeIntervals;
        MissionTick();
    }
}

// The handle and the flag are reset together, or StartTicker would refuse to start a new routine.
// MissionTick may call this from inside the ticker itself; the cleared flag then also ends its
// loop.
void MissionManager::CancelTicking() {
    StopRoutine(ticker_);
    ticker_ = {};
    isTicking_ = false;
}

void MissionManager::MissionTick() {
    // The tick that finishes the last mission leaves the ticker running; the next one finds
    // nothing active and stops it here.
    if (!AnyActiveMissions()) {
        if (Debug(DebuggingOptions::TICKS)) HSDebug::Log("No Missions To Tick Over");
        CancelTicking();
        return;
    }
    for (std::size_t i = 0; i < currentActiveMissions.size(); ++i) {
        // This copy of the pointer keeps the record alive through OnMissionComplete, even if the
        // list should let go of it meanwhile.
        auto record = currentActiveMissions[i];
        if (!record || !record->IsActive) continue;
        if (IsMissionCompleted(*record)) {
            if (Debug(DebuggingOptions::EVENTS) || Debug(DebuggingOptions::TICKS))
                HSDebug::Log("FINISHED " + record->MissionBasicInfo.Title);
            OnMissionComplete(*record);
        } else {
            UpdateGemSkipCost(*record, false);
            if (Debug(DebuggingOptions::EVENTS) || Debug(DebuggingOptions::TICKS)) {
                const TimeSpan left = record->MissionEndDateTime() - DateTime::Now();
                HSDebug::Log(
                    "Still Ticking for " + record->MissionBasicInfo.Title + ", Time Left " +
                    platform::Format("[{0} h - {1} m - {2} s ]", left.Hours(), left.Minutes(), left.Seconds()));
            }
        }
    }
    if (Debug(DebuggingOptions::TICKS)) HSDebug::Log("Tick Completed");
}

void MissionManager::OnMissionComplete(MissionData& record) {
    // The outcome is decided once, at completion, from the chance fixed at launch. It is stored
    // with the record, so a claim reads the result and does not roll again.
    record.IsSuccess = WasMissionSuccessfull(record.SuccessChanceWithModifier);
    record.IsActive = false;
    if (auto config = MissionConfig::Instance()) config->UpdateMissionStatus(record.MissionBasicInfo, false);
    for (auto& offer : selectedRandomMissions)
        if (offer.MissionInfo.Title == record.MissionBasicInfo.Title) offer.MissionInfo.IsActive = false;
    // The screen is refreshed after the record, the table and the offer have been marked as
    // finished, so it can read the new state from any of them.
    if (auto ui = MissionUI::Instance()) ui->RefreshMissionDetailsUI();
    Store();
}

bool MissionManager::WasMissionSuccessfull(float chance) {
    // A certain success returns before a number is drawn from the shared random source.
    if (chance >= 100) return true;
    const float r = platform::Random::Shared().Range(chance - 1, chance + 5);
    const bool success = r >= chance;
    if (Debug(DebuggingOptions::RESULT))
        HSDebug::Log(success ? platform::Format("<color=green>Mission Success Chance {0} >= {1}</color>", r, chance)
                             : platform::Format("<color=red>Mission Failed Chance {0} < {1}</color>", r, chance));
    return success;
}

int MissionManager::SkipGemCost(const MissionsConfigData& row) const {
    auto misc = MiscellaneousConfig::Instance();
    return misc ? misc->GetMissionSkipGemCost(row.PlayerLevel) : MiscellaneousConfig::kDefaultMissionSkipGemCost;
}

// The rate is the number of minutes that take one gem off the price, and the period is that same
// span as a time. A mission of 1800 seconds priced at 10 gems has 30 minutes, a rate of 3 and a
// period of 3 minutes. A price of 0 gives rate 0, which avoids a division by zero and which
// ReduceGemSkipCost reads as no deduction.
MissionManager::SkipPricing MissionManager::PricingOf(const MissionData& record) const {
    auto config = MissionConfig::Instance();
    const MissionsConfigData row = config ? config->GetMissionData(record.MissionBasicInfo) : MissionsConfigData{};
    SkipPricing pricing;
    pricing.gems = SkipGemCost(row);
    pricing.minutes = row.MissionInfo.Duration / 60.0;
    pricing.rate = pricing.gems != 0 ? pricing.minutes / pricing.gems : 0;
    pricing.period = TimeSpan::FromSeconds(pricing.rate * 60);
    return pricing;
}

void MissionManager::UpdateGemSkipCost(MissionData& record, bool justLaunched) {
    const SkipPricing pricing = PricingOf(record);
    const DateTime now = DateTime::Now();
    const std::string& title = record.MissionBasicInfo.Title;
    // A new mission starts at the full price, and its first reduction is due one period from now.
    if (justLaunched) {
        record.CurrentGemCostToSkip = pricing.gems;
        record.NextReductionTime = now + pricing.period;
        if (Debug(DebuggingOptions::GEMS_CALCULATIONS))
            HSDebug::Log(platform::Format("mission.CurrentGemCostToSkip =  [{0}] for {1}", pricing.gems, title));
        return;
    }
    const bool traced = Debug(DebuggingOptions::EVENTS) || Debug(DebuggingOptions::GEMS_CALCULATIONS);
    if (traced) HSDebug::Log(platform::Format("{0} < {1}", now, record.NextReductionTime));
    // Ticks between two reductions leave the price alone, so it is worked out about once per
    // period and not at every tick.
    if (now < record.NextReductionTime) {
        if (traced)
            HSDebug::Log(
                platform::Format("Not enough Time has Passed for Gem Reduction, {0} is Next Reduction Time for {1}",
                                 record.NextReductionTime, title));
        return;
    }
    ReduceGemSkipCost(record, pricing);
}

// The price is worked out from the time left and not from the previous price, so one call catches
// up after any number of missed reductions.
void MissionManager::ReduceGemSkipCost(MissionData& record, const SkipPricing& pricing) {
    const DateTime now = DateTime::Now();
    const double left = (record.MissionEndDateTime() - now).TotalMinutes();
    // With 30 minutes, 10 gems and a rate of 3, having 12 minutes left gives (30 - 12) / 3 = 6
    // gems off and a price of 4.
    const int deducted =
        pricing.rate > 0 ? platform::RoundToInt(static_cast<float>((pricing.minutes - left) / pricing.rate)) : 0;
    // The price does not fall below 1. With no time left the example deducts all 10 gems, and the
    // result of 0 becomes 1.
    record.CurrentGemCostToSkip = pricing.gems - deducted > 1 ? pricing.gems - deducted : 1;
    // Counted from now, not from the time that was due, so a late tick moves the later checks
    // back. The price does not drift, as it follows the time left.
    record.NextReductionTime = now + pricing.period;
    if (!Debug(DebuggingOptions::GEMS_CALCULATIONS)) return;
    HSDebug::Log("Update Gem's Values");
    HSDebug::Log(platform::Format("Time in Minutes [{0}] / missionGemSkipCost [{1}] = Reduction Rate {2}",
                                  pricing.minutes, pricing.gems, pricing.rate));
    HSDebug::Log(platform::Format("Time Left [{0}]", left));
    HSDebug::Log(platform::Format("mission.CurrentGemCostToSkip =  [{0}] missionGemSkipCost {1} - gemsDeducted {2}",
                                  record.CurrentGemCostToSkip, pricing.gems, deducted));
    HSDebug::Log(platform::Format("Next Check Time {0}", record.NextReductionTime));
}

void MissionManager::CalculateGemCostOnRetuen() {
    HSDebug::Log("Calculating Saved Missions Gem Values");
    for (const auto& record : currentActiveMissions) {
        if (!record) continue;
        // Neither the price nor its next reduction is stored: both are worked out afresh, with no wait.
        const SkipPricing pricing = PricingOf(*record);
        if (Debug(DebuggingOptions::GEMS_CALCULATIONS))
            HSDebug::Log(platform::Format("missionDurationMins [{0}] reductionRate {1} reductionRateTimeSpan {2}",
                                          pricing.minutes, pricing.rate, pricing.period));
        // Finished records pass through here as well. If the table still prices the mission, an
        // end in the past deducts the full price or more, which leaves the minimum of 1.
        ReduceGemSkipCost(*record, pricing);
    }
}

void MissionManager::SkipMission(const MissionsConfigData& row) {
    auto record = GetMissionData(row);
    if (!record || !record->IsActive) return;
    // The ticker is stopped here so that StartTicker at the end really starts a new one; with
    // isTicking_ still set it would return at once. If no other mission is running, the new
    // routine ends before its first wait.
    CancelTicking();
    // Moving the end to now makes IsMissionCompleted agree that the mission is over.
    record->SetMissionEndDateTime(DateTime::Now());
    // Charges the price last set by the launch, a tick or the restore; it is not worked out again
    // at this point.
    ProfileManager::RemoveGems(record->CurrentGemCostToSkip);
    if (Debug(DebuggingOptions::EVENTS))
        HSDebug::Log(platform::Format("<color=purple>Mission Skip Cost {0}</color>", record->CurrentGemCostToSkip));
    // A skip buys the waiting time, not the result: success is still rolled as for a mission that
    // ran its full length.
    OnMissionComplete(*record);
    StartTicker();
}

bool MissionManager::ClaimReward(const MissionsConfigData& row, MissionDetailsUI* slot) {
    auto record = GetMissionData(row);
    // Only a finished mission pays, and only once: a second tap finds no record.
    if (!record || record->IsActive || record->IsClaimed) return false;
    record->IsClaimed = true;
    auto config = MissionConfig::Instance();
    const MissionsConfigData tableRow = config ? config->GetMissionData(record->MissionBasicInfo) : row;
    // The table's rewards take precedence over those of the row passed in, which serve when the
    // table has no row with this title.
    const auto& rewards = tableRow.MissionInfo.Title.empty() ? row.MissionRewards : tableRow.MissionRewards;
    const std::shared_ptr<RewardWrapper> reward =
        record->IsSuccess ? rewards.MissionSuccessRewards : rewards.MissionFailRewards;
    // Copied by value, so the reward paid and the one shown at the end are the same whatever
    // happens to the rows in between. A missing reward becomes an empty one, and the mission can
    // still be cleared away.
    const RewardWrapper paid = reward ? *reward : RewardWrapper{};
    PayReward(paid);
    UnScheduleNotification(*record);
    if (slot) slot->RemoveMission();
    const MissionType kind = record->MissionBasicInfo.MissionID;
    const std::string title = record->MissionBasicInfo.Title;
    // Compares pointers, so just this record goes; the local pointer keeps it alive until the
    // method returns.
    std::erase(currentActiveMissions, record);
    auto offer = std::find_if(selectedRandomMissions.begin(), selectedRandomMissions.end(),
                              [&](const MissionsConfigData& o) { return o.MissionInfo.Title == title; });
    // The row argument may refer to an element of this very list, so it must not be read after the
    // erase. The title was copied earlier for the same kind of reason.
    if (offer != selectedRandomMissions.end()) selectedRandomMissions.erase(offer);
    // The erased offer has freed a place, which this fills. The claimed title is no longer on the
    // exclude list and may be drawn again.
    SelectRandomMissions();
    if (auto ui = MissionUI::Instance()) ui->TryStartForceRefreshContentUI(false);
    // Stored after the record has been erased, so that the next start does not restore a mission
    // already paid.
    Store();
    AnalyticsManager::ClaimMission(std::string(platform::json::EnumName(kind)));
    ShowClaimedReward(paid);
    return true;
}

bool MissionManager::IsHeroUsable(CharacterTypes character, HeroUsageState& state) const {
    return IsHeroUsable(character, state, currentSelectedMission_);
}

bool MissionManager::IsHeroUsable(CharacterTypes character, HeroUsageState& state,
                                  const MissionsConfigData& row) const {
    // A mercenary is judged by price alone, so several can be out at once. Without a profile the
    // balance counts as 0.
    if (character == CharacterTypes::UNDEFINED) {
        auto config = MissionConfig::Instance();
        const int price =
            config ? config->GetMissionGoldCost(row.MissionInfo) : row.MissionInfo.MissionMercenaryGoldCost;
        const int coins = ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->Coins().Value() : 0;
        if (coins < price && !StartIdleTutorialRunning()) {
            state = HeroUsageState::NotEnoughGold;
            return false;
        }
        state = HeroUsageState::Usable;
        return true;
    }
    // The order of the tests decides which reason is reported: a locked hero is Locked before
    // anything else, and an equipped one is Equipped even if also on a mission.
    auto& heroes = ProfileManager::PlayerPersistence->CharacterInventory();
    if (!heroes.IsCharacterUnlocked(character)) {
        state = HeroUsageState::Locked;
        return false;
    }
    auto equipped = heroes.GetEquippedCharacter();
    if (equipped && equipped->CharacterType == character) {
        state = HeroUsageState::Equipped;
        return false;
    }
    if (IsHeroOnMission(character)) {
        state = HeroUsageState::OnMission;
        return false;
    }
    state = HeroUsageState::Usable;
    return true;
}

// A hero whose mission has finished but is not yet claimed does not count here and can be sent out
// again.
bool MissionManager::IsHeroOnMission(CharacterTypes hero) const {
    for (const auto& record : currentActiveMissions)
        if (record && record->IsActive && record->ActiveHero == hero) return true;
    return false;
}

// A running mission wins over a finished one wherever they stand in the list; with none running,
// the first finished record is returned, or null if there is none.
std::shared_ptr<MissionData> MissionManager::GetActiveMissionForHero(CharacterTypes hero) const {
    std::shared_ptr<MissionData> finished;
    for (const auto& record : currentActiveMissions) {
        if (!record || record->ActiveHero != hero) continue;
        if (record->IsActive) return record;
        if (!finished) finished = record;
    }
    return finished;
}

// Finished missions waiting for their claim are included, unlike in IsHeroOnMission. A hero with
// one finished and one running record is listed twice.
std::vector<CharacterTypes> MissionManager::GetAllHeroesOnMission() const {
    std::vector<CharacterTypes> heroes;
    for (const auto& record : currentActiveMissions)
        if (record && record->ActiveHero != CharacterTypes::UNDEFINED) heroes.push_back(record->ActiveHero);
    return heroes;
}

// True when every other unlocked hero is on a running mission, and so also when no other hero is
// unlocked. The given hero's own state is not examined, and an equipped hero who is not on a
// mission counts as available.
bool MissionManager::IsLastHeroAvailable(CharacterTypes hero) const {
    if (!ProfileManager::PlayerPersistence) return false;
    for (const auto& other : ProfileManager::PlayerPersistence->CharacterInventory().GetAllPlayerCharacters()) {
        if (!other || !other->Unlocked || other->CharacterType == hero) continue;
        if (!IsHeroOnMission(other->CharacterType)) return false;
    }
    return true;
}

std::shared_ptr<MissionData> MissionManager::GetMissionData(const MissionsConfigData& row) const {
    for (const auto& record : currentActiveMissions)
        if (record && SameTitle(*record, row)) return record;
    return nullptr;
}

bool MissionManager::IsMissionCompleted(const MissionData& record) const {
    const DateTime now = DateTime::Now();
    if (Debug(DebuggingOptions::TICKS))
        HSDebug::Log(platform::Format(" Mission {0} EndTime = {1} <color=red>CurrentTime {2}</color>",
                                      record.MissionBasicInfo.Title, record.MissionEndDateTime(), now));
    // The end moment itself counts as completed. An unreadable end text reads as the earliest
    // date, so such a mission finishes at the next tick instead of running for ever.
    return now >= record.MissionEndDateTime();
}

// The record is handed back even when the answer is false, so a caller can tell a mission still
// running from one not launched, where it is null.
bool MissionManager::IsMissionCompleted(const MissionsConfigData& row, std::shared_ptr<MissionData>& record) const {
    record = GetMissionData(row);
    return record && IsMissionCompleted(*record);
}

bool MissionManager::IsMissionFinishedAndClaimed(const MissionsConfigData& row) const {
    auto record = GetMissionData(row);
    return record && IsMissionCompleted(*record) && record->IsClaimed;
}

bool MissionManager::AnyActiveMissions() const {
    for (const auto& record : currentActiveMissions)
        if (record && record->IsActive) return true;
    return false;
}

// Counts the missions that are ready to be claimed.
int MissionManager::GetNumberOfCompletedMission() const {
    int count = 0;
    for (const auto& record : currentActiveMissions)
        if (record && !record->IsActive && !record->IsClaimed) ++count;
    return count;
}

// Hands over the whole list each time, so call it after the records have reached their final
// state. Without a profile nothing is stored.
void MissionManager::Store() {
    if (ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->ActiveMissions().UpdateMissionData(currentActiveMissions);
}

}  // namespace game
