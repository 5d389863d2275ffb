#pragma once
// Hero energy. Every owned hero has its own energy on its stored record; starting a level takes the start cost
// from the equipped hero, energy comes back one step per hero period of real time (also while the app is closed),
// and the equipped hero can be refilled by an advert (a few a day), by gems or by an energy potion. For each
// hero below its maximum a local notification stands scheduled for the moment it would be full.
//
// The service starts once the profile and the hero table are loaded (Init), then catches up on the time the app
// was closed and ticks every 10 seconds of real time: each tick pays at most one step per hero, saves the hero
// list and plans the notifications again. Locked heroes are skipped by every rule until they are unlocked.

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/EnergyConfigData.h"
#include "economy/energy/EnergySystemWrapper.h"
#include "economy/energy/HeroScriptableObject.h"
#include "foundation/Singleton.h"
#include "meta/notifications/NotificationSlots.h"
#include "platform/scene/Routine.h"

namespace game {

class IPlayerPersistence;

class FatigueSystem : public Singleton::DoNotDestroy<FatigueSystem> {
public:
    /// Which developer log lines are written; logging never changes behaviour.
    enum class DebuggingOptions { NONE = 0, TICKS = 2, EVENTS = 4, UI = 8, NOTIFICATIONS = 16 };

    static constexpr const char* NOTIFICATION_TITLE = "Get back in the fight!";
    static constexpr const char* NOTIFICATION_TEXT = "Your hero {0} is fully rested";
    static constexpr float INTERVAL = 10;

    // Wired by content.
    int debuggingOptions = 0;  // DebuggingOptions bits
    HeroScriptableObject heroScriptableObject;

    void OnStart() override;

    /// Reads the tuning, wraps every hero record, takes the equipped hero, makes the notification channels and
    /// catches up on the time away (which starts the tick). Runs once.
    void Init();
    /// The same with the tuning given.
    void Init(const EnergyConfigData& config);
    bool Initialized() const { return initialized_; }

    /// True when the level may start, the start cost already taken (when the tuning charges energy). False when
    /// the equipped hero has too little: the energy pop-up opens and nothing is taken.
    bool TryStartLevel();
    /// The equipped hero changed.
    void SetNewCharacter(const std::shared_ptr<PlayerCharacter>& hero);
    /// The first wrapper of that hero type; none when there is none.
    std::shared_ptr<EnergySystemWrapper> GetCharacterData(CharacterTypes type) const;
    /// Pushes the equipped hero to the energy bars, then every hero to the per-hero bars.
    void UpdateActiveStatUI();
    void UpdateAllCharacters();

    // Refills of the equipped hero, from the energy pop-up.
    void WatchAdForEnergy();
    /// False, changing nothing, when the stored gems are below the price.
    bool BuyEnergyForGems();
    void UseConsumableToRecharge();
    void AddPointsToFatigueToCurrentActiveCharacter(int points);

    /// Cancels every slot's notification, then schedules one for each unlocked hero below its maximum.
    void CretePushNotificationsForAllCharacters();

    /// One step of the 10-second tick.
    void Tick();

    const HeroScriptableObject& HerosSO() const { return heroScriptableObject; }
    const std::shared_ptr<EnergySystemWrapper>& CurrentActiveWrapper() const { return currentActiveWrapper_; }
    int CostToStartLevel() const { return costToStartLevel_; }
    int GemCostForStamina() const { return gemCostForStamina_; }
    int amountToCharge() const { return amountToCharge_; }
    int gemBuyEnergyAmount() const { return gemBuyEnergyAmount_; }
    int maxAdsPerDay() const { return maxAdsPerDay_; }
    int amountForWatchingAd() const { return amountForWatchingAd_; }
    const NotificationSlots& missionNotifications() const { return missionNotifications_; }

private:
    platform::Routine StartUp();
    platform::Routine Ticking();
    void CreateNotificationChannels();
    void SetupEnergyGain();
    void ResetAdsIfDue();
    void SaveHeroes();
    bool Logs(DebuggingOptions option) const { return (debuggingOptions & static_cast<int>(option)) != 0; }

    bool initialized_ = false;
    std::shared_ptr<IPlayerPersistence> playerPersistence_;
    std::vector<std::shared_ptr<PlayerCharacter>> allCharacterts_;
    std::vector<std::shared_ptr<EnergySystemWrapper>> energySystemWrappers_;
    std::shared_ptr<PlayerCharacter> currentActivePlayerCharacter_;
    std::shared_ptr<EnergySystemWrapper> currentActiveWrapper_;
    NotificationSlots missionNotifications_;
    int amountToCharge_ = 0;
    int costToStartLevel_ = 0;
    int gemCostForStamina_ = 0;
    int gemBuyEnergyAmount_ = 0;
    int maxAdsPerDay_ = 0;
    int amountForWatchingAd_ = 0;
};

}  // namespace game
