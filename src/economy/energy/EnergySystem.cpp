/*
 * Keeps the account energy balance in the player profile in step with real time and turns taps on
 * its pop-up into refills. Init stores the settings, subscribes to the balance and runs CatchUp,
 * which pays for the time away and then starts the Ticking loop; from there Tick pays one step at
 * a time. The stored regain time is the reference point for both payments and for the
 * notification, which is planned from the OnChange subscription. Init has to come first:
 * TryStartLevel and OpenEnergyPopup throw without it, and several other methods dereference
 * playerPersistence_ unchecked.
 */
#include "economy/energy/EnergySystem.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "economy/adverts/AdManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/PlayerCharacter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

using platform::DateTime;

void EnergySystem::OnCreate() {
    DoNotDestroy::OnCreate();
    // An instance for which IsME() is false leaves the buttons alone, so one tap does not run a
    // handler twice.
    if (!IsME()) return;
    if (watchAdButton) watchAdButton->onClick.Add(this, &EnergySystem::WatchAdForEnergy);
    if (buyForGemsButton) buyForGemsButton->onClick.Add(this, &EnergySystem::BuyEnergyForGems);
    if (confirmButton) confirmButton->onClick.Add(this, &EnergySystem::ConfirmGemPurchase);
    if (cancelButton) cancelButton->onClick.Add(this, &EnergySystem::CancelGemPurchase);
}

void EnergySystem::OnDestroy() {
    // The subscribed lambda captures this, so it has to leave the profile's event before the
    // object goes away. Without a finished Init there is no subscription to remove.
    if (IsME() && initialized_ && playerPersistence_) playerPersistence_->Energy().OnChange.Remove(subscription_);
    DoNotDestroy::OnDestroy();
}

int EnergySystem::Energy() const {
    return playerPersistence_ ? playerPersistence_->Energy().Value() : 0;
}

// Const for this object, yet it may write to the profile: when the stored text can't be used, the
// current time is stored and returned, so the next call parses cleanly. Needs playerPersistence_
// to be set.
DateTime EnergySystem::LastEnergyRegain() const {
    const std::string& stored = playerPersistence_->LastEnergyRegain().Value();
    const DateTime now = DateTime::Now();
    const auto regain = DateTime::ParseExact(stored, PlayerCharacter::RegainPattern);
    if (regain && *regain <= now) return *regain;
    // Only unreadable text is worth a warning. An empty text and a time in the future are replaced
    // silently.
    if (!stored.empty() && !regain)
        platform::Log::Warning("LastEnergyRegain \"" + stored + "\" is not a date and time, so it is now");
    SetLastEnergyRegain(now);
    return now;
}

void EnergySystem::SetLastEnergyRegain(DateTime value) const {
    playerPersistence_->LastEnergyRegain().SetValue(value.ToString(PlayerCharacter::RegainPattern));
}

void EnergySystem::Init(std::shared_ptr<IPlayerPersistence> persistence, int secondsToCharge_, int amountToCharge_,
                        int costToStartLevel_, int maxEnergyToBeGainedOverTime_, int gemCostForEnergy_,
                        int gemBuyEnergyAmount_, int maxAdsPerDay_, int amountForWatchingAd_) {
    // A second call changes nothing, not even the settings, which also prevents a second
    // subscription and a second tick loop.
    if (initialized_) return;
    playerPersistence_ = std::move(persistence);
    secondsToCharge = secondsToCharge_;
    amountToCharge = amountToCharge_;
    costToStartLevel = costToStartLevel_;
    maxEnergyToBeGainedOverTime = maxEnergyToBeGainedOverTime_;
    gemCostForEnergy = gemCostForEnergy_;
    gemBuyEnergyAmount = gemBuyEnergyAmount_;
    maxAdsPerDay = maxAdsPerDay_;
    amountForWatchingAd = amountForWatchingAd_;
    initialized_ = true;
    // Subscribed before CatchUp, so that energy paid for the time away already replans the
    // notification.
    subscription_ = playerPersistence_->Energy().OnChange.Add(
        [this](int balance) { SendNotificationForEnergyFilledUp(balance); }, this);
    platform::services::NotificationChannel channel;
    channel.id = NOTIFICATION_CHANNEL_ID;
    channel.name = "Energy Channel";
    channel.description = "Notify player that their energy is fully charged.";
    channel.importance = 3;
    // The channel has to exist before CatchUp, because a balance change there can send a
    // notification on it.
    platform::services::LocalNotifications().RegisterChannel(channel);
    CatchUp();
}

void EnergySystem::CatchUp() {
    const DateTime now = DateTime::Now();
    const int balance = Energy();
    if (balance >= maxEnergyToBeGainedOverTime) {
        // While the balance is at the cap the regain time moves along with now. Time spent full
        // therefore earns nothing, and a full period has to pass after energy is spent.
        SetLastEnergyRegain(now);
    } else if (secondsToCharge > 0) {  // no period: nothing regains (and nothing divides by zero)
        const double elapsed = (now - LastEnergyRegain()).TotalSeconds();
        if (elapsed >= secondsToCharge) {
            // Whole periods only: with a period of 600 seconds, 1500 elapsed seconds and 5 energy
            // per step, this is 5 * 2 = 10. The product is taken in long long so that a long
            // absence does not overflow an int.
            const long long charge =
                static_cast<long long>(amountToCharge) * (static_cast<long long>(elapsed) / secondsToCharge);
            // Limits the result to the cap: balance 25 plus charge 10 with a cap of 30 gives 30.
            // The inner max keeps the upper bound from dropping below 0, since std::clamp requires
            // its bounds in order.
            const int next =
                static_cast<int>(std::clamp<long long>(balance + charge, 0, std::max(0, maxEnergyToBeGainedOverTime)));
            if (next != balance) playerPersistence_->Energy().SetValue(next);
            platform::Log::Info(platform::Format("Player recharged {0} energy while the app the closed.", charge));
            SetLastEnergyRegain(now);
        }
    }
    StartRoutine(Ticking());
}

// Waits before it ticks, so the first Tick comes one INTERVAL after CatchUp has paid for the same
// time span. The loop ends once the owner is inactive in the hierarchy.
platform::Routine EnergySystem::Ticking() {
    while (Owner().ActiveInHierarchy()) {
        co_await platform::RealSeconds(INTERVAL);
        Tick();
    }
}

void EnergySystem::Tick() {
    const DateTime now = DateTime::Now();
    if (Energy() >= maxEnergyToBeGainedOverTime) {
        SetLastEnergyRegain(now);
        return;
    }
    if ((now - LastEnergyRegain()).TotalSeconds() < secondsToCharge) return;
    playerPersistence_->Energy().SetValue(Energy() + amountToCharge);
    SetLastEnergyRegain(now);
    platform::Log::Info(platform::Format("Player recharged {0} energy.", amountToCharge));
    ProfileManager::OnCurrencyUpdate.Raise();
}

bool EnergySystem::TryStartLevel() {
    if (!initialized_) throw std::logic_error("Not initialized.");
    const int balance = Energy();
    // The balance is tested before the charging rules, so the cost must be in hand even where
    // nothing is taken. A balance equal to the cost is enough.
    if (balance < costToStartLevel) {
        AnalyticsManager::ClickedBattleWithNotEnoughenergy(playerPersistence_->CampaignStage().Value());
        platform::Log::Info(
            platform::Format("Not enough energy to start level, need {0}, has {1}!", costToStartLevel, balance));
        OpenEnergyPopup();
        return false;
    }
    platform::Log::Info(platform::Format("Removing {0} energy as stating level.", costToStartLevel));
    // With a cost of 5, stage 1 starts with the balance untouched and stage 2 takes 5. Without a
    // MiscellaneousConfig instance the start is free.
    auto misc = MiscellaneousConfig::Instance();
    if (misc && misc->MiscellaneousData.ChargeEnergy && playerPersistence_->CampaignStage().Value() > 1)
        ProfileManager::RemoveEnergy(costToStartLevel);
    return true;
}

void EnergySystem::OpenEnergyPopup() {
    if (!initialized_) throw std::logic_error("Not initialized.");
    platform::Log::Info("Showing energy popup.");
    const std::string today = DateTime::Now().ToString("yyyy-MM-dd");
    // The daily quota is refilled lazily, when the stored day differs from today. FatigueSystem
    // uses the same two profile values, so whichever system notices the new day first sets the
    // quota for both.
    if (playerPersistence_->EnergyRechargeDay().Value() != today) {
        playerPersistence_->EnergyAdsRemainingForToday().SetValue(maxAdsPerDay);
        playerPersistence_->EnergyRechargeDay().SetValue(today);
        platform::Log::Info("Ads allowed today has reset.");
    }
    const int left = playerPersistence_->EnergyAdsRemainingForToday().Value();
    if (remainingAdsText) remainingAdsText->SetValue(platform::Format(REMAINING_ADS_TODAY_FORMAT, left));
    if (CostText) CostText->SetValue(std::to_string(gemCostForEnergy) + " <sprite name=\"GemIcon\">");
    if (EnergyAmount) EnergyAmount->SetValue(std::to_string(gemBuyEnergyAmount) + " <sprite name=\"EnergyIcon\">");
    // Button states are worked out only here, on opening, and are not refreshed while the pop-up
    // stays up.
    if (buyForGemsButton) buyForGemsButton->SetInteractable(playerPersistence_->Gems().Value() >= gemCostForEnergy);
    auto adverts = AdManager::Instance();
    if (watchAdButton) watchAdButton->SetInteractable(left > 0 && adverts && adverts->AdIsReady());
    if (buyEnergyPopup) buyEnergyPopup->SetActive(true);
}

void EnergySystem::HidePopup() {
    // The confirmation panel is closed too, because OpenEnergyPopup does not touch it and it would
    // otherwise still be showing the next time.
    if (confirmPurchaseUi) confirmPurchaseUi->SetActive(false);
    if (buyEnergyPopup) buyEnergyPopup->SetActive(false);
}

void EnergySystem::WatchAdForEnergy() {
    if (auto adverts = AdManager::Instance()) {
        // Quota and reward change only inside the callback, so starting an advert alone costs and
        // gives nothing. The remaining count is read there rather than captured, so it is the
        // value at reward time.
        adverts->StartRewardedAd([this] {
            auto& left = playerPersistence_->EnergyAdsRemainingForToday();
            left.SetValue(left.Value() - 1);
            ProfileManager::AddEnergy(amountForWatchingAd, true);
            CurrencyAnimationManager::Play(amountForWatchingAd, {}, CurrencyType::ENERGY);
            platform::Log::Info(platform::Format("Added {0} energy for watching an ad.", amountForWatchingAd));
        });
    }
    HidePopup();
}

void EnergySystem::BuyEnergyForGems() {
    if (confirmPurchaseText)
        confirmPurchaseText->SetValue(
            platform::Format(CONFIRM_PURCHASE_TEXT_FORMAT, gemBuyEnergyAmount, gemCostForEnergy));
    if (confirmPurchaseUi) confirmPurchaseUi->SetActive(true);
}

void EnergySystem::ConfirmGemPurchase() {
    // Checked again at the moment of payment, since the gem balance may have changed after the
    // pop-up opened. Both outcomes close the pop-up.
    if (playerPersistence_->Gems().Value() < gemCostForEnergy) {
        if (auto screens = UIManager::Instance()) screens->EnableErrorScreen(ErrorType::NotEnoughGems);
    } else {
        ProfileManager::RemoveGems(gemCostForEnergy);
        ProfileManager::AddEnergy(gemBuyEnergyAmount, true);
        CurrencyAnimationManager::Play(gemBuyEnergyAmount, {}, CurrencyType::ENERGY);
        platform::Log::Info(
            platform::Format("Player brought {0} energy for {1} gems.", gemBuyEnergyAmount, gemCostForEnergy));
    }
    HidePopup();
}

void EnergySystem::CancelGemPurchase() {
    // Closes only the question; the refill pop-up behind it stays open for another choice.
    if (confirmPurchaseUi) confirmPurchaseUi->SetActive(false);
}

void EnergySystem::SendNotificationForEnergyFilledUp(int balance) {
    auto& notifications = platform::services::LocalNotifications();
    // Cancelling comes before the early returns, so reaching the cap also removes a notification
    // planned earlier.
    notifications.CancelAllScheduledNotifications();
    if (balance >= maxEnergyToBeGainedOverTime) return;
    if (amountToCharge <= 0) return;  // it never fills
    const long long steps = (maxEnergyToBeGainedOverTime - balance) / amountToCharge;
    platform::services::LocalNotification notification;
    notification.title = NOTIFICATION_TITLE;
    notification.text = NOTIFICATION_TEXT;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    // Counted from the last regain, not from now, so the part of the period already waited is
    // included. With cap 30, balance 20, 5 per step and a period of 600 seconds, that is 2 steps,
    // or 1200 seconds after the last regain.
    notification.fireTime = LastEnergyRegain().AddSeconds(static_cast<double>(steps) * secondsToCharge);
    notifications.SendNotification(notification, NOTIFICATION_CHANNEL_ID);
}

}  // namespace game
