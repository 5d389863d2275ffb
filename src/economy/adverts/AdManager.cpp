/*
 * Lets game code ask for one rewarded advert at a time and pays for it once the service reports
 * the reward earned. A request passes CanStart, leaves its action or payout in the manager's two
 * slots and goes to Show. The service answers through the binding's listener, which forwards each
 * notice to the current manager. Loaded, earned and finished notices arrive separately, and only
 * the earned one leads to GiveRewardToUser. Init has to come first, since it connects the listener
 * and creates the placement.
 */
#include "economy/adverts/AdManager.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "platform/json/Enum.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

namespace services = platform::services;

void AdManager::OnCreate() {
    // Read before the base class runs, because afterwards this object may itself be the instance,
    // and a first manager would then pass for a duplicate and get no binding.
    const bool duplicate = static_cast<bool>(Instance());
    Singleton::DoNotDestroy<AdManager>::OnCreate();
    if (!duplicate) binding_ = platform::Object::Create("AATKit")->Add<AATKitBinding>();
    if (placeholderManager) placeholderManager->SetActive(false);
}

void AdManager::OnDestroy() {
    Singleton::DoNotDestroy<AdManager>::OnDestroy();
}

void AdManager::Init(std::shared_ptr<IPlayerPersistence> persistence, bool demoMode) {
    // The flag is static, so a repeated call changes nothing, not even the kept persistence.
    if (initialized) return;
    playerPersistence = std::move(persistence);
    // Consent is asked by the service itself; in demo mode it serves the public test account.
    if (binding_) binding_->StartService(demoMode);
    services::Adverts().CreatePlacement(rewardedPlacementName, true);
    HSDebug::Log("Initialized Ad Manager.");
    initialized = true;
}

void AdManager::StartRewardedAd(std::function<void()> onGiveReward) {
    if (!CanStart()) return;
    onAdReward = std::move(onGiveReward);
    Show();
}

void AdManager::StartRewardedAd(AdReward reward) {
    if (!CanStart()) return;
    adReward = std::move(reward);
    Show();
}

void AdManager::StartRewardedAd(AdReward reward, std::function<void()> onGiveReward) {
    if (!CanStart()) return;
    adReward = std::move(reward);
    onAdReward = std::move(onGiveReward);
    Show();
}

void AdManager::StartRewardedAd() {
    if (CanStart()) Show();
}

bool AdManager::CanStart() const {
    if (!initialized) HSDebug::LogError("AdManager not initialized.");
    if (!adIsReady_) {
        HSDebug::LogError("Ad is not ready.");
        return false;
    }
    if (adInProgress_) {
        HSDebug::LogError("Ad is already in progress.");
        return false;
    }
    return true;
}

void AdManager::Show() {
    AnalyticsManager::WatchAdAdEvent();
    HSDebug::Log("Starting Rewarded Ad.");
    // Both flags change before the service is called, so the effect of a notice raised during that
    // call is not overwritten afterwards.
    adIsReady_ = false;
    adInProgress_ = true;
    services::Adverts().Show(rewardedPlacementName);
}

void AdManager::OnLoadAd(const std::string&) {
    HSDebug::Log("Ad ready to play.");
    adIsReady_ = true;
}

void AdManager::OnRewardedEarned(const std::string&) {
    GiveRewardToUser();
}

void AdManager::OnAdFinished(const std::string&) {
    // Clears only the on-screen flag; closing an advert pays nothing by itself.
    adInProgress_ = false;
}

void AdManager::GiveRewardToUser() {
    HSDebug::Log("Giving ad reward to user.");
    AnalyticsManager::ReceivedRewardAdEvent();
    // Taken first, so that an action that asks for the next advert keeps its own request.
    auto action = std::move(onAdReward);
    auto reward = std::move(adReward);
    // A moved-from optional still counts as holding a value and a moved-from function has
    // unspecified content, so both slots are cleared explicitly.
    onAdReward = nullptr;
    adReward.reset();
    if (action) action();
    if (!reward) return;
    if (reward->coinAmount > 0) {
        HSDebug::Log(platform::Format("Giving player {0} coins.", reward->coinAmount));
        if (playerPersistence) playerPersistence->Coins().Add(reward->coinAmount, true);
    }
    if (reward->energyAmount > 0) {
        HSDebug::Log(platform::Format("Giving player {0} energy.", reward->energyAmount));
        ProfileManager::AddEnergy(reward->energyAmount, true);
        CurrencyAnimationManager::Play(reward->energyAmount, {}, CurrencyType::ENERGY);
    }
    if (reward->triggerRevive) HSDebug::Log("Triggering revive.");
    if (reward->triggerPerk)
        HSDebug::Log(
            platform::Format("Triggering {0} perk.", std::string(platform::json::EnumName(reward->perkToTrigger))));
}

// Looks the manager up at each notice and keeps no pointer to it, so a notice that comes while
// none is registered is dropped.
struct AATKitBinding::Listener : services::AdvertListener {
    void OnLoaded(const std::string& placement) override {
        if (auto manager = AdManager::Instance()) manager->OnLoadAd(placement);
    }
    void OnRewardEarned(const std::string& placement) override {
        if (auto manager = AdManager::Instance()) manager->OnRewardedEarned(placement);
    }
    void OnFinished(const std::string& placement) override {
        if (auto manager = AdManager::Instance()) manager->OnAdFinished(placement);
    }
};

void AATKitBinding::OnCreate() {
    platform::SceneManager::KeepOnLoad(&Owner());
    listener_ = std::make_shared<Listener>();
}

void AATKitBinding::StartService(bool demoMode) {
    // The service gets a raw pointer; listener_ is what keeps the receiver alive, so OnCreate must
    // have made it before this runs.
    services::Adverts().Init(listener_.get(), demoMode);
}

void AATKitBinding::OnDestroy() {
    // The service must not call a listener that is gone.
    if (services::Started()) services::Adverts().Init(nullptr, false);
}

}  // namespace game
