#pragma once
// Runs the idle-hero missions: the offers, the launch with a hero or a paid mercenary, a ticker of 60 seconds of
// real time while a mission runs, the success roll at the end, the gem skip and its falling price, and the claim,
// which pays and draws a new offer in the claimed one's place. One notification slot per offer tells the player
// when a mission ends. The records (running, or finished and unclaimed) are stored under "ActiveMissions" after
// every launch, finish and claim; the offers are drawn again at each start.

#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionConfig.h"
#include "meta/notifications/NotificationWrapper.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/Routine.h"

namespace game {

class MissionDetailsUI;

class MissionManager : public Singleton::DoNotDestroy<MissionManager> {
public:
    enum class DebuggingOptions : int {
        NONE = 0,
        EVENTS = 2,
        RESULT = 4,
        TICKS = 8,
        NOTIFICATIONS = 16,
        GEMS_CALCULATIONS = 32
    };
    enum class HeroUsageState { UNDEFINED = 0, Usable = 1, Locked = 2, Equipped = 3, OnMission = 4, NotEnoughGold = 5 };

    static constexpr int INTERVAL = 60;
    static constexpr const char* NOTIFICATION_TITLE = "Mission Completed!";
    static constexpr const char* NOTIFICATION_TEXT = "Come back and See the Result of your mission";

    // Wired by content.
    int debuggingOptions = 0;  // DebuggingOptions bits
    int maxNumberOfMissions = 5;

    // One reusable wait of the ticker's period, made again at each initialisation.
    platform::RealSeconds waitRealTimeIntervals{static_cast<float>(INTERVAL)};
    std::vector<std::shared_ptr<MissionData>> currentActiveMissions;
    std::vector<MissionsConfigData> selectedRandomMissions;
    std::vector<NotificationWrapper> missionNotifications;

    void OnCreate() override;
    void OnStart() override;

    const MissionsConfigData& CurrentSelectedMission() const { return currentSelectedMission_; }
    void SetCurrentSelectedMission(const MissionsConfigData& row);

    void InitFetchMissions();
    void SelectRandomMissions();
    bool IsMaxMissions() const;
    void LaunchMission(CharacterTypes character);
    /// The chance a mission is launched with: its base chance plus the hero's Default mission modifier (none for
    /// the mercenaries).
    static float SuccessChanceFor(const MissionsConfigData& row, CharacterTypes character);
    void MissionTick();
    void OnMissionComplete(MissionData& record);
    bool WasMissionSuccessfull(float successChance);
    void UpdateGemSkipCost(MissionData& record, bool justLaunched);
    void CalculateGemCostOnRetuen();
    void SkipMission(const MissionsConfigData& row);
    /// Pays the row's finished mission and replaces its offer; false when the row has no finished, unclaimed
    /// record (a second tap, or a stale slot).
    bool ClaimReward(const MissionsConfigData& row, MissionDetailsUI* slot);
    void CancelTicking();

    /// The verdict on a choice for the open mission (the mercenary priced by it).
    bool IsHeroUsable(CharacterTypes character, HeroUsageState& state) const;
    /// The same, with the mercenary priced by `row`.
    bool IsHeroUsable(CharacterTypes character, HeroUsageState& state, const MissionsConfigData& row) const;
    /// Whether a running record names the hero.
    bool IsHeroOnMission(CharacterTypes hero) const;
    /// The record naming the hero, a running one first; none when no record names it.
    std::shared_ptr<MissionData> GetActiveMissionForHero(CharacterTypes hero) const;
    std::vector<CharacterTypes> GetAllHeroesOnMission() const;
    bool IsLastHeroAvailable(CharacterTypes hero) const;
    std::shared_ptr<MissionData> GetMissionData(const MissionsConfigData& row) const;
    bool IsMissionCompleted(const MissionData& record) const;
    bool IsMissionCompleted(const MissionsConfigData& row, std::shared_ptr<MissionData>& record) const;
    bool IsMissionFinishedAndClaimed(const MissionsConfigData& row) const;
    bool AnyActiveMissions() const;
    /// Finished, unclaimed missions: what the main menu's badge shows.
    int GetNumberOfCompletedMission() const;
    /// The skip price of the mission's level band.
    int SkipGemCost(const MissionsConfigData& row) const;

    // The notification slots, one per offer.
    void CreateNotificationChannels();
    NotificationWrapper* GetNotificationFromPool();
    void ScheduleNotification(MissionData& record);
    void UnScheduleNotification(MissionData& record);
    void CreatPushNotificationForActiveMissions();

    bool HasInitialized() const { return hasIntialized_; }

private:
    // The skip price of a mission's level band (G), its length in minutes (T), the minutes per gem (R = T / G) and
    // the period after which the price falls by one gem (P = R minutes).
    struct SkipPricing {
        int gems = 0;
        double minutes = 0;
        double rate = 0;
        platform::TimeSpan period;
    };
    SkipPricing PricingOf(const MissionData& record) const;
    /// The price by the time that has passed, never below 1; the next reduction one period from now.
    void ReduceGemSkipCost(MissionData& record, const SkipPricing& pricing);
    platform::Routine WaitForPlayerData();
    platform::Routine StartMissionTicker_CO();
    void StartTicker();
    void Store();
    bool Debug(DebuggingOptions option) const { return (debuggingOptions & static_cast<int>(option)) != 0; }

    MissionsConfigData currentSelectedMission_;
    platform::RoutineHandle ticker_;
    bool isTicking_ = false;
    bool hasIntialized_ = false;
};

}  // namespace game
