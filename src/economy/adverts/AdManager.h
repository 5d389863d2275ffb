#pragma once
// Rewarded adverts: whether one is loaded, and the reward action of whoever asked for the one being shown.
//
// TODO(#9): Init, the advert service, the checks and showing of StartRewardedAd, AdReward and the callbacks.

#include <functional>

#include "foundation/Singleton.h"

namespace game {

class AdManager : public Singleton::DoNotDestroy<AdManager> {
public:
    /// An advert is loaded and may be shown.
    bool AdIsReady = false;
    /// The requester's reward action, run once when the viewer earns the reward.
    std::function<void()> onAdReward;

    void StartRewardedAd() {}  // TODO(#9): shows "RewardedPlacement"
    void StartRewardedAd(std::function<void()> onGiveReward) {
        onAdReward = std::move(onGiveReward);
        StartRewardedAd();
    }
    /// The payout: runs the reward action once and forgets it.
    void GiveRewardToUser() {
        auto reward = std::move(onAdReward);
        onAdReward = nullptr;
        if (reward) reward();
    }
};

}  // namespace game
