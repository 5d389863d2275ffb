#pragma once
// Rewarded adverts: sets the advert service up with its one placement, knows whether an advert is loaded and
// whether one is on screen, starts one on request and, once the service says the viewer earned the reward, runs
// the requester's action (and any fixed payout it carries). An advert closed early runs nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/adverts/AdReward.h"
#include "foundation/Singleton.h"
#include "platform/scene/Object.h"

namespace game {

class IPlayerPersistence;
class AATKitBinding;

class AdManager : public Singleton::DoNotDestroy<AdManager> {
public:
    /// The advert service's public test account, used in demo mode.
    static constexpr int DemoAppId = 154;
    static constexpr const char* rewardedPlacementName = "RewardedPlacement";

    // Wired by content: the service's placeholder, hidden at creation.
    platform::Ref<platform::Object> placeholderManager;

    /// The requester's reward action; run once when the reward is earned, then cleared.
    std::function<void()> onAdReward;
    std::optional<AdReward> adReward;

    bool AdIsReady() const { return adIsReady_; }
    void SetAdIsReady(bool value) { adIsReady_ = value; }
    bool AdInProgress() const { return adInProgress_; }
    static bool Initialized() { return initialized; }

    void OnCreate() override;
    void OnDestroy() override;

    /// Once: keeps the persistence, starts the service and its placement with automatic reload.
    void Init(std::shared_ptr<IPlayerPersistence> playerPersistence, bool demoMode);

    /// Shows an advert when one is loaded and none is on screen; otherwise logs why and does nothing. The
    /// overloads keep what they are given with the advert they start: a refused request keeps nothing, so the
    /// advert on screen always pays its own requester.
    void StartRewardedAd();
    void StartRewardedAd(std::function<void()> onGiveReward);
    void StartRewardedAd(AdReward reward);
    void StartRewardedAd(AdReward reward, std::function<void()> onGiveReward);

    // The service's notices, on the main thread.
    void OnLoadAd(const std::string& placementName);
    void OnRewardedEarned(const std::string& incentiveData);
    void OnAdFinished(const std::string& placementName);

    /// Runs the kept action, pays the kept payout, then forgets both.
    void GiveRewardToUser();

    /// Forgets that Init ran (each test boots its own app).
    static void ResetForTests() { initialized = false; }

private:
    /// Whether an advert can start now; logs why not.
    bool CanStart() const;
    void Show();

    static inline bool initialized = false;
    std::shared_ptr<IPlayerPersistence> playerPersistence;
    platform::Ref<AATKitBinding> binding_;
    bool adIsReady_ = false;
    bool adInProgress_ = false;
};

/// The receiver of the advert service's notices, on the "AATKit" object that the advert manager makes; it hands
/// each notice to the registered manager.
class AATKitBinding : public platform::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    /// Starts the service with this object as the receiver of its notices.
    void StartService(bool demoMode);

private:
    struct Listener;
    std::shared_ptr<Listener> listener_;
};

}  // namespace game
