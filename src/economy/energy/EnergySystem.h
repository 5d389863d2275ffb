#pragma once
// The account-wide energy under "Energy", older than hero energy and separate from it: it regains over real time
// up to a cap, can pay a level start, has its own advert and gem refill pop-up and one full-energy notification.
// Its settings come only through Init, so until something calls Init every amount here is 0. The advert quota is
// the one that hero energy uses.

#include <string>

#include "foundation/Singleton.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class IPlayerPersistence;

class EnergySystem : public Singleton::DoNotDestroy<EnergySystem> {
public:
    static constexpr float INTERVAL = 10;
    static constexpr const char* REMAINING_ADS_TODAY_FORMAT = "{0} ads remaining today";
    static constexpr const char* CONFIRM_PURCHASE_TEXT_FORMAT = "Buy {0} energy for {1} gems?";
    static constexpr const char* NOTIFICATION_TITLE = "Get back in the fight!";
    static constexpr const char* NOTIFICATION_TEXT = "Your energy is fully charged";
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "energy_channel";

    // Wired by content.
    platform::Ref<platform::Object> buyEnergyPopup;
    platform::Ref<platform::Button> buyForGemsButton;
    platform::Ref<platform::Button> watchAdButton;
    platform::Ref<platform::Text> remainingAdsText;
    platform::Ref<platform::Text> CostText;
    platform::Ref<platform::Text> EnergyAmount;
    platform::Ref<platform::Object> confirmPurchaseUi;
    platform::Ref<platform::Text> confirmPurchaseText;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> cancelButton;

    void OnCreate() override;
    void OnDestroy() override;

    /// The stored balance.
    int Energy() const;
    /// The time of the last regain step. An empty stored text, one that is no date and time, and a time still to
    /// come (left by a clock set back) first become now, so that energy comes back one period later.
    platform::DateTime LastEnergyRegain() const;
    void SetLastEnergyRegain(platform::DateTime value) const;

    /// Takes the settings, registers the channel, catches up on the time away and starts the tick. Runs once.
    void Init(std::shared_ptr<IPlayerPersistence> persistence, int secondsToCharge, int amountToCharge,
              int costToStartLevel, int maxEnergyToBeGainedOverTime, int gemCostForEnergy, int gemBuyEnergyAmount,
              int maxAdsPerDay, int amountForWatchingAd);
    bool initialized() const { return initialized_; }

    /// True when the level may start (the cost taken when the tuning charges energy, from campaign stage 2 on);
    /// false with the pop-up opened when the balance is below the cost.
    bool TryStartLevel();
    void OpenEnergyPopup();
    void WatchAdForEnergy();
    /// Asks to confirm the gem purchase.
    void BuyEnergyForGems();
    void ConfirmGemPurchase();
    void CancelGemPurchase();
    void HidePopup();
    /// Cancels every scheduled notification of the app and, below the cap, schedules the full-energy one.
    void SendNotificationForEnergyFilledUp(int balance);
    void Tick();

    int secondsToCharge = 0;
    int amountToCharge = 0;
    int maxEnergyToBeGainedOverTime = 0;
    int costToStartLevel = 0;
    int gemCostForEnergy = 0;
    int gemBuyEnergyAmount = 0;
    int maxAdsPerDay = 0;
    int amountForWatchingAd = 0;

private:
    platform::Routine Ticking();
    void CatchUp();

    std::shared_ptr<IPlayerPersistence> playerPersistence_;
    bool initialized_ = false;
    int subscription_ = 0;
};

}  // namespace game
