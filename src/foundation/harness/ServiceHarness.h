#pragma once
// Harnesses for the outside services, each on a stored profile of its own: the player-data backend on number keys,
// the account energy with its pop-up, the shop with a small catalogue, and a rewarded advert.

#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {

class IPlayerPersistence;
class InGameShop;

class PlayFabTest : public platform::Component {
public:
    std::shared_ptr<IPlayerPersistence> _playerPersistence;

    void OnCreate() override;
    void OnUpdate() override;
};

/// What the energy and shop harnesses share: a profile of their own and a stats line that follows its balances.
class BalanceHarness : public platform::Component {
public:
    platform::Ref<platform::Text> stats;
    std::shared_ptr<IPlayerPersistence> playerPersistence;

    void OnDestroy() override;

protected:
    /// A new profile with one endless and one daily challenge; `ready` runs once it has loaded well.
    void MakeProfile(std::function<void()> ready);
    void FollowBalances();
    void RefreshStats();

private:
    int coinsListener_ = 0, gemsListener_ = 0, energyListener_ = 0;
};

class EnergySystemTest : public BalanceHarness {
public:
    platform::Ref<platform::Button> playButton, openEnergyPopupButton;

    void OnCreate() override;
    void OnStart() override;
};

class IAPTest : public BalanceHarness {
public:
    platform::Ref<InGameShop> inGameShop;
    platform::Ref<platform::Button> openButton, closeButton, setLevelTo12;

    void OnCreate() override;
    void TryOpenShop();
    void SetLevel(int level);
};

class AdManagerTest : public platform::Component {
public:
    platform::Ref<platform::Object> rewardGotPopup;
    void Test_RewardedAd();
};

}  // namespace game
