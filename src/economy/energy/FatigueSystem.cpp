/*
 * Runs the energy of each hero: regain over time, the cost of a level start, refills and the
 * notifications. StartUp waits for the profile and hero table, then Init wraps the hero records
 * and hands over to SetupEnergyGain, which pays for the time away and starts Ticking. Changes are
 * made on the shared PlayerCharacter records, written out by SaveHeroes and then pushed to the
 * screens by UpdateActiveStatUI. The equipped hero is held both as a record and as a wrapper, and
 * SetNewCharacter sets the two together. Refills and level starts act on that hero alone, while
 * the tick goes through every wrapper.
 */
#include "economy/energy/FatigueSystem.h"

// GCC 12 reports a false -Warray-bounds in the inlined copy of a long field name into the saved hero list.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"

#include "analytics/AnalyticsManager.h"
#include "economy/adverts/AdManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/energy/EnergyConfigData.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "foundation/config/Configuration.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

using platform::DateTime;

namespace {

// The name becomes part of the notification channel ids and of the text players see, so renaming
// an enumerator changes both.
std::string NameOf(CharacterTypes type) {
    return std::string(platform::json::EnumName(type));
}

}  // namespace

void FatigueSystem::OnStart() {
    if (IsME()) StartRoutine(StartUp());
}

platform::Routine FatigueSystem::StartUp() {
    platform::Routine profile = Configuration::WaitForProfile();
    co_await std::move(profile);
    // Checked once per frame, since neither the instance nor its loaded flag is certain to be
    // there yet. Wrapping heroes too early would give them a null definition, whose maximum reads
    // as 0, and each would count as full.
    while (!CharacterConfig::Instance() || !CharacterConfig::Instance()->CharacterConfigLoaded)
        co_await platform::NextFrame();
    Init();
}

void FatigueSystem::Init() {
    if (initialized_) return;
    Init(ProfileManager::LoadConfigFileRemoteConfig<EnergyConfigData>("EnergyConfigData"));
}

void FatigueSystem::Init(const EnergyConfigData& config) {
    if (initialized_) return;
    // Set before the rest of the work because SetNewCharacter, called below, returns early while
    // the flag is false.
    initialized_ = true;
    playerPersistence_ = ProfileManager::PlayerPersistence;
    amountToCharge_ = config.amountToCharge;
    costToStartLevel_ = config.costToStartLevel;
    gemCostForStamina_ = config.gemCostForEnergy;
    gemBuyEnergyAmount_ = config.gemBuyEnergyAmount;
    maxAdsPerDay_ = config.maxAdsPerDay;
    amountForWatchingAd_ = config.amountForWatchingAd;

    auto table = CharacterConfig::Instance();
    allCharacterts_ = playerPersistence_->CharacterInventory().GetAllPlayerCharacters();
    energySystemWrappers_.clear();
    // Wrappers are built before SetNewCharacter, which searches them for the equipped hero. They
    // share the hero records rather than copying them, so a change through a wrapper is seen by
    // everyone holding the same record.
    for (const auto& hero : allCharacterts_) {
        if (!hero) continue;
        // A hero without a definition still gets a wrapper; its maximum and period are then 0.
        energySystemWrappers_.push_back(std::make_shared<EnergySystemWrapper>(
            hero, table ? table->GetCharacterConfigData(hero->CharacterType) : nullptr));
    }
    SetNewCharacter(playerPersistence_->CharacterInventory().GetEquippedCharacter());
    // Channels come before SetupEnergyGain, which ends by scheduling notifications into these
    // slots.
    CreateNotificationChannels();
    SetupEnergyGain();
}

void FatigueSystem::SetNewCharacter(const std::shared_ptr<PlayerCharacter>& hero) {
    // A call before Init is harmless to lose: Init reads the equipped hero from the inventory
    // itself.
    if (!initialized_) {
        platform::Log::Warning(
            "[Breadcrumb] <color=green>Returning not Initialized, First Time Profile init Charactor "
            "inventory</color> [Ignore This]");
        return;
    }
    currentActivePlayerCharacter_ = hero;
    // Null when no hero is equipped or no wrapper has that type, so users of the active wrapper
    // have to allow for null.
    currentActiveWrapper_ = hero ? GetCharacterData(hero->CharacterType) : nullptr;
    if (Logs(DebuggingOptions::EVENTS) && hero)
        platform::Log::Info("Equipped hero changed to " + NameOf(hero->CharacterType));
    UpdateActiveStatUI();
}

std::shared_ptr<EnergySystemWrapper> FatigueSystem::GetCharacterData(CharacterTypes type) const {
    for (const auto& wrapper : energySystemWrappers_)
        if (wrapper->characterType() == type) return wrapper;
    return nullptr;
}

void FatigueSystem::UpdateActiveStatUI() {
    // The pop-up singleton may not exist; energy rules go on without it and only the drawing is
    // skipped.
    if (auto popUp = FatiguePopUpUI::Instance()) popUp->UpdateCurrentActivePlayerUI(currentActiveWrapper_);
    UpdateAllCharacters();
}

void FatigueSystem::UpdateAllCharacters() {
    // Only hero icons register per-hero bars, and they exist only while the hero screen does.
    auto popUp = FatiguePopUpUI::Instance();
    if (!popUp) return;
    for (const auto& wrapper : energySystemWrappers_) popUp->UpdateAllCharacterVisualStatsUI(wrapper);
}

void FatigueSystem::CreateNotificationChannels() {
    missionNotifications_ = NotificationSlots();
    std::vector<platform::services::NotificationChannel> channels;
    for (const auto& hero : allCharacterts_) {
        // Locked heroes do get a channel, so one unlocked later can be scheduled by the next tick
        // without rebuilding the slots.
        if (!hero || hero->CharacterType == CharacterTypes::UNDEFINED) continue;
        platform::services::NotificationChannel channel;
        channel.id = "hero_channel" + NameOf(hero->CharacterType);
        channel.name = "Fatigue Channel for " + NameOf(hero->CharacterType) + " Hero";
        channel.description = "Notify player that their heros stamina is fully charged.";
        channel.importance = 3;
        channels.push_back(channel);
        if (Logs(DebuggingOptions::NOTIFICATIONS)) platform::Log::Info("Created notification channel " + channel.id);
    }
    missionNotifications_.Create(channels);
}

// Pays every whole period missed while the app was closed, where Tick pays a single step. Runs
// once, from Init, and expects wrappers, equipped hero and channels to be in place.
void FatigueSystem::SetupEnergyGain() {
    const DateTime now = DateTime::Now();
    for (const auto& wrapper : energySystemWrappers_) {
        PlayerCharacter& hero = *wrapper->playerCharacter;
        if (!hero.Unlocked) continue;
        if (hero.FatigueStatus >= wrapper->MaxFatigue()) {
            // Keeps the start of the period at now while the hero is full, so time spent full is
            // not paid out after the next level start.
            hero.SetLastEnergyRegainedTime(now);
            continue;
        }
        const int period = wrapper->SecondsToCharge();
        // A hero without a regain period never regains while away (a period of 0 would divide by zero).
        if (period <= 0) continue;
        const double elapsed = (now - hero.LastEnergyRegainedTime()).TotalSeconds();
        // The stored time is left as it is, so a period begun before the app closed carries on.
        if (elapsed < period) continue;
        // Whole periods only: 1000 elapsed seconds with a period of 300 make 3 steps, and with 2
        // energy per step the gain is 6.
        const long long steps = static_cast<long long>(elapsed) / period;
        // The limit keeps the gain within int for the cast below, however long the absence was.
        const long long gain = std::min<long long>(steps * amountToCharge_, 1'000'000'000LL);
        hero.AddToFatigue(static_cast<int>(gain));
        hero.SetLastEnergyRegainedTime(now);
        if (Logs(DebuggingOptions::EVENTS))
            platform::Log::Info(
                platform::Format("{0} regained {1} energy while away", NameOf(hero.CharacterType), gain));
    }
    // One save after the loop covers all heroes, including full ones whose regain time alone has
    // moved.
    SaveHeroes();
    // The bars were drawn when the equipped hero was set, before the time away was paid.
    UpdateActiveStatUI();
    // Planned after the payment, because the firing times depend on how much energy each hero
    // still lacks.
    CretePushNotificationsForAllCharacters();
    StartRoutine(Ticking());
}

platform::Routine FatigueSystem::Ticking() {
    while (Owner().ActiveInHierarchy()) {
        // The wait comes first, since SetupEnergyGain has just handled the time up to now.
        co_await platform::RealSeconds(INTERVAL);
        Tick();
    }
}

void FatigueSystem::Tick() {
    const DateTime now = DateTime::Now();
    for (const auto& wrapper : energySystemWrappers_) {
        PlayerCharacter& hero = *wrapper->playerCharacter;
        if (!hero.Unlocked) continue;
        if (hero.FatigueStatus >= wrapper->MaxFatigue()) {
            hero.SetLastEnergyRegainedTime(now);
            continue;
        }
        const double elapsed = (now - hero.LastEnergyRegainedTime()).TotalSeconds();
        if (Logs(DebuggingOptions::TICKS))
            platform::Log::Info(platform::Format("{0}: {1} of {2} seconds", NameOf(hero.CharacterType), elapsed,
                                                 wrapper->SecondsToCharge()));
        if (elapsed >= wrapper->SecondsToCharge()) {
            hero.AddToFatigue(amountToCharge_);
            hero.SetLastEnergyRegainedTime(now);
            // Raised for each hero that gained, so listeners and bars are refreshed only on ticks
            // that paid something.
            ProfileManager::OnCurrencyUpdate.Raise();
            UpdateActiveStatUI();
        }
    }
    // Saved on every tick, even without a gain, because the regain times of full heroes move each
    // time.
    SaveHeroes();
    CretePushNotificationsForAllCharacters();
}

void FatigueSystem::SaveHeroes() {
    if (playerPersistence_) playerPersistence_->CharacterInventory().Save();
}

bool FatigueSystem::TryStartLevel() {
    if (!initialized_) throw std::logic_error("Not initialized.");
    const auto& hero = currentActivePlayerCharacter_;
    // Having no equipped hero is treated like having too little energy. With a cost of 5, a hero
    // with 4 is refused and one with 5 may start.
    if (!hero || hero->FatigueStatus < costToStartLevel_) {
        AnalyticsManager::ClickedBattleWithNotEnoughenergy(playerPersistence_->CampaignStage().Value());
        // The quota is brought up to date before the pop-up opens, so that the pop-up can work
        // with today's number.
        ResetAdsIfDue();
        if (auto popUp = FatiguePopUpUI::Instance()) popUp->ShowPopUp();
        return false;
    }
    auto misc = MiscellaneousConfig::Instance();
    // When charging is off, or there is no MiscellaneousConfig instance, the start is free, though
    // the energy test above still applies. Unlike EnergySystem, the campaign stage plays no part
    // in the charge.
    if (misc && misc->MiscellaneousData.ChargeEnergy) {
        hero->RemovePointsFromFatigue(costToStartLevel_);
        SaveHeroes();
        if (Logs(DebuggingOptions::EVENTS))
            platform::Log::Info(platform::Format("Took {0} energy to start", costToStartLevel_));
        UpdateActiveStatUI();
    }
    return true;
}

// Compares days as text and refills the quota on the first refused start of a new day. Storing
// today's date makes further calls that day do nothing.
void FatigueSystem::ResetAdsIfDue() {
    const std::string today = DateTime::Now().ToString("yyyy-MM-dd");
    if (playerPersistence_->EnergyRechargeDay().Value() == today) return;
    playerPersistence_->EnergyAdsRemainingForToday().SetValue(maxAdsPerDay_);
    playerPersistence_->EnergyRechargeDay().SetValue(today);
    platform::Log::Info("Ads allowed today has reset.");
}

void FatigueSystem::WatchAdForEnergy() {
    if (auto adverts = AdManager::Instance()) {
        // Everything that counts as a reward sits in the callback; the pop-up is closed without
        // waiting for it. The equipped hero is looked up when the reward arrives, so a hero
        // changed in the meantime receives the energy.
        adverts->StartRewardedAd([this] {
            auto& left = playerPersistence_->EnergyAdsRemainingForToday();
            left.SetValue(left.Value() - 1);
            AddPointsToFatigueToCurrentActiveCharacter(amountForWatchingAd_);
            UpdateActiveStatUI();
        });
    }
    if (auto popUp = FatiguePopUpUI::Instance()) popUp->HidePopUp();
}

bool FatigueSystem::BuyEnergyForGems() {
    // A refusal leaves the pop-up open and tells the caller through the result; no error screen is
    // shown from here. Gems equal to the price are enough.
    if (playerPersistence_->Gems().Value() < gemCostForStamina_) return false;
    ProfileManager::RemoveGems(gemCostForStamina_);
    AddPointsToFatigueToCurrentActiveCharacter(gemBuyEnergyAmount_);
    if (auto popUp = FatiguePopUpUI::Instance()) popUp->HidePopUp();
    if (Logs(DebuggingOptions::EVENTS)) platform::Log::Info("Bought energy for gems");
    return true;
}

void FatigueSystem::UseConsumableToRecharge() {
    if (auto potions = ConsumableManager::Instance()) potions->UseOneConsumable(WeaponID::HeroFatigueRechargePotion);
    // A potion has no amount of its own and gives the same energy as one gem purchase.
    AddPointsToFatigueToCurrentActiveCharacter(gemBuyEnergyAmount_);
}

// The common path of all three refills: change the record, save, then redraw. The regain time is
// not touched, so the running period goes on, and notifications are replanned by the next tick.
// Does nothing when no hero is equipped.
void FatigueSystem::AddPointsToFatigueToCurrentActiveCharacter(int points) {
    if (!currentActivePlayerCharacter_) return;
    currentActivePlayerCharacter_->AddToFatigue(points);
    SaveHeroes();
    UpdateActiveStatUI();
}

void FatigueSystem::CretePushNotificationsForAllCharacters() {
    // Everything is freed first, so a hero that has become full since the last plan keeps no
    // outdated message.
    missionNotifications_.FreeAll();
    const DateTime now = DateTime::Now();
    for (const auto& wrapper : energySystemWrappers_) {
        const PlayerCharacter& hero = *wrapper->playerCharacter;
        if (!hero.Unlocked || hero.FatigueStatus >= wrapper->MaxFatigue()) continue;
        const double seconds =
            static_cast<double>(wrapper->SecondsToCharge()) * (wrapper->MaxFatigue() - hero.FatigueStatus);
        NotificationSlots::Message message{NOTIFICATION_TITLE,
                                           platform::Format(NOTIFICATION_TEXT, NameOf(hero.CharacterType)),
                                           now.AddSeconds(seconds)};
        auto slot = missionNotifications_.Schedule(message);
        if (!slot) {
            platform::Log::Error("No Notification Returned for " + NameOf(hero.CharacterType));
            // A failure concerns this hero only; the remaining heroes are still scheduled.
            continue;
        }
        if (Logs(DebuggingOptions::NOTIFICATIONS))
            platform::Log::Info("Scheduled full-energy notification on " + slot->NotificationChannel.id);
    }
}

}  // namespace game
