/*
 * Drives the player-data, energy, shop and advert services by hand from test scenes and shows the
 * outcome in the log, a stats text or a pop-up. BalanceHarness::MakeProfile stores a new profile
 * in its member at once and starts the load; on success the callback first attaches the balance
 * listeners, then runs the step the energy or shop harness passed in, which wires buttons and
 * hands the same profile on. The listeners call back into the harness, so OnDestroy takes them off
 * the profile. PlayFabTest stays outside this chain and polls number keys.
 */
#include "foundation/harness/ServiceHarness.h"

#include <string>

#include "economy/adverts/AdManager.h"
#include "economy/energy/EnergySystem.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchasableItem.h"
#include "heroes/items/PlayerItem.h"
#include "meta/challenges/Challenge.h"
#include "meta/events/EventId.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/PlayerPersistenceInitResult.h"

namespace game {

namespace {

using Challenges = IPlayerPersistence::ChallengeList;

// OnUpdate and the load callback find a challenge again by this id, so the spelling must match
// there, as with Kill_10_Goblins.
std::shared_ptr<Challenge> Entry(std::string id, int target) {
    return std::make_shared<Challenge>(std::move(id), target);
}

std::string ResultName(PlayerPersistenceInitResult result) {
    return std::string(platform::json::EnumName(result));
}

}  // namespace

// ---- the player-data backend ----

void PlayFabTest::OnCreate() {
    auto persistence = std::make_shared<PlayFabPlayerPersistence>();
    _playerPersistence = persistence;
    // Both lists go in before Init, whose callback already asks for one of the challenges.
    persistence->SetChallenges(Challenges{Entry("Kill_10_Goblins", 10), Entry("Take_5_Fire_Perks", 5)});
    persistence->SetDailyChallenges(
        Challenges{Entry("Complete_Level_Using_BoneClub", 1), Entry("Deal_1000_Damage", 1000)});
    // The callback is held by the profile itself, so it holds the profile weakly.
    persistence->Init([weak = std::weak_ptr(persistence)](PlayerPersistenceInitResult result) {
        // Empty once the profile is gone; otherwise the lock keeps it alive until the callback
        // ends.
        auto persistence = weak.lock();
        if (!persistence) return;
        platform::Log::Info("Player persistence init result: " + ResultName(result));
        auto goblins = persistence->Challenges().GetChallenge("Kill_10_Goblins");
        // Runs whatever the result was, and a challenge that is not found logs as 0.
        platform::Log::Info("kill 10 goblins challenge progress: " + std::to_string(goblins ? goblins->Progress() : 0));
    });
}

// Each key is tested on its own, so several pressed in one frame act in code order: 4, 1, 2, 3, 5,
// 6.
void PlayFabTest::OnUpdate() {
    auto& stored = *_playerPersistence;
    if (platform::Input::KeyPressed("4")) {
        auto item = std::make_shared<PlayerItem>();
        item->m_Amount = 1;
        stored.Inventory().AddItem(item, 1, true);
    }
    if (platform::Input::KeyPressed("1")) {
        stored.ProgressChallenge("Kill_10_Goblins", 1, true);
        platform::Log::Info("progressing goblin challenge");
    }
    if (platform::Input::KeyPressed("2")) {
        stored.ProgressChallenge("Deal_1000_Damage", 1, true);
        platform::Log::Info("progressing 1000 damage task.");
    }
    if (platform::Input::KeyPressed("3")) {
        if (stored.Events().EventCompleted(EventId::Event_One)) {
            platform::Log::Info("Event already completed.");
            // Leaves the whole frame, so keys 5 and 6 are not read in it.
            return;
        }
        stored.Events().CompleteEvent(EventId::Event_One);
        platform::Log::Info("Completing event 1.");
    }
    if (platform::Input::KeyPressed("5")) {
        stored.LeftHanded().SetValue(!stored.LeftHanded().Value());
        platform::Log::Info(std::string("Toggled left handed, should now be: ") +
                            (stored.LeftHanded().Value() ? "True" : "False"));
        stored.Coins().SetValue(100000);
        stored.DisplayName().SetValue("Harness Tester");
    }
    if (platform::Input::KeyPressed("6")) {
        platform::Log::Info("Resetting profile..");
        stored.ResetProfile(nullptr);
    }
}

// ---- balances ----

void BalanceHarness::MakeProfile(std::function<void()> ready) {
    auto persistence = std::make_shared<PlayFabPlayerPersistence>();
    // Set before Init, so EnergySystemTest::OnStart finds a profile here even if the load has not
    // ended.
    playerPersistence = persistence;
    persistence->SetChallenges(Challenges{Entry("Challenge1", 1)});
    persistence->SetDailyChallenges(Challenges{Entry("Challenge2", 1)});
    auto self = platform::Ref<BalanceHarness>(this);
    persistence->Init([self, ready = std::move(ready)](PlayerPersistenceInitResult result) {
        // `ready` carries a bare pointer to the harness, so the test of `self` must come before it
        // runs. After a failed load no listener is added and no step runs.
        if (!self || result != PlayerPersistenceInitResult::SUCCESS) return;
        self->FollowBalances();
        ready();
    });
}

void BalanceHarness::FollowBalances() {
    auto& stored = *playerPersistence;
    coinsListener_ = stored.Coins().OnChange.Add([this](int) { RefreshStats(); }, this);
    gemsListener_ = stored.Gems().OnChange.Add([this](int) { RefreshStats(); }, this);
    energyListener_ = stored.Energy().OnChange.Add([this](int) { RefreshStats(); }, this);
    // Shows the loaded balances at once instead of waiting for a first change.
    RefreshStats();
}

// The listeners drop the value they receive, because the whole text is rebuilt from all three
// balances: 80, 360 and 20 give "Gems: 80", "Coins: 360" and "Energy: 20" on three lines.
void BalanceHarness::RefreshStats() {
    if (!stats || !playerPersistence) return;
    auto& stored = *playerPersistence;
    stats->SetValue(platform::Format("Gems: {0}{1}", stored.Gems().Value(), "\n") +
                    platform::Format("Coins: {0}{1}", stored.Coins().Value(), "\n") +
                    platform::Format("Energy: {0}", stored.Energy().Value()));
}

// The energy system, the adverts and the shop are handed the same shared profile, so it may
// outlive this harness; listeners left on it would call a destroyed object.
void BalanceHarness::OnDestroy() {
    if (!playerPersistence) return;
    playerPersistence->Coins().OnChange.Remove(coinsListener_);
    playerPersistence->Gems().OnChange.Remove(gemsListener_);
    playerPersistence->Energy().OnChange.Remove(energyListener_);
}

// ---- the account energy ----

void EnergySystemTest::OnCreate() {
    // Everything in this step waits for a loaded profile, so until then the two buttons do
    // nothing.
    MakeProfile([this] {
        if (playButton)
            playButton->onClick.Add([] {
                if (auto energy = EnergySystem::Instance()) energy->TryStartLevel();
            });
        if (openEnergyPopupButton)
            openEnergyPopupButton->onClick.Add([] {
                if (auto energy = EnergySystem::Instance()) energy->OpenEnergyPopup();
            });
        if (auto energy = EnergySystem::Instance()) energy->Init(playerPersistence, 720, 1, 5, 20, 100, 20, 4, 5);
    });
}

void EnergySystemTest::OnStart() {
    // Not tied to the load's success, unlike the energy system's Init.
    if (auto adverts = AdManager::Instance()) adverts->Init(playerPersistence, true);
}

// ---- the shop ----

namespace {

std::shared_ptr<PurchasableItem> Row(PurchaseType type, std::string name) {
    auto row = std::make_shared<PurchasableItem>();
    row->type = type;
    row->name = std::move(name);
    return row;
}

// Gem rows carry a product name, "gems0" for 80 up to "gems5" for 15000, and no gem cost is set.
// Coin and energy rows are the reverse: 1440 coins cost 100 gems.
InGameShop::Rows Catalogue() {
    InGameShop::Rows rows;
    const int gems[] = {80, 500, 1250, 2500, 7000, 15000};
    for (int i = 0; i < 6; ++i) {
        auto row = Row(PurchaseType::Gems, platform::Format("{0} Gems", gems[i]));
        row->gemAmount = gems[i];
        row->productName = "gems" + std::to_string(i);
        rows.push_back(row);
    }
    const int coins[] = {360, 1440, 4320}, prices[] = {40, 100, 250};
    for (int i = 0; i < 3; ++i) {
        auto row = Row(PurchaseType::Coins, platform::Format("{0} Coins", coins[i]));
        row->coinAmount = coins[i];
        row->gemCost = prices[i];
        rows.push_back(row);
    }
    auto energy = Row(PurchaseType::Energy, "20 Energy");
    energy->energyAmount = 20;
    energy->gemCost = 100;
    rows.push_back(energy);
    return rows;
}

}  // namespace

void IAPTest::OnCreate() {
    // Wired outside the MakeProfile step, so this button works even when the load fails and the
    // other two stay unwired.
    if (setLevelTo12) setLevelTo12->onClick.Add([this] { SetLevel(12); }, this);
    MakeProfile([this] {
        if (openButton) openButton->onClick.Add([this] { TryOpenShop(); }, this);
        if (closeButton)
            closeButton->onClick.Add(
                [this] {
                    if (inGameShop) inGameShop->Close();
                },
                this);
        if (inGameShop) inGameShop->Init(Catalogue(), playerPersistence);
    });
}

// The warning also appears when no shop is wired to the harness.
void IAPTest::TryOpenShop() {
    if (inGameShop && inGameShop->IsReady())
        inGameShop->Open();
    else
        platform::Log::Warning("Shop is still initializing.");
}

void IAPTest::SetLevel(int level) {
    // The shop is closed before the level changes, so it is not open while the new value is set.
    if (inGameShop && inGameShop->IsOpen()) inGameShop->Close();
    if (playerPersistence) playerPersistence->Level().SetValue(level);
}

// ---- adverts ----

void AdManagerTest::Test_RewardedAd() {
    auto adverts = AdManager::Instance();
    if (!adverts || !adverts->AdIsReady()) return;
    // The callback gets its own reference to the pop-up and never touches the harness, which may
    // be gone when the reward arrives.
    auto popup = rewardGotPopup;
    adverts->StartRewardedAd([popup] {
        if (popup) popup->SetActive(true);
    });
}

}  // namespace game
