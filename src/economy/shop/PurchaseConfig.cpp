#include "economy/shop/PurchaseConfig.h"

#include "playerdata/ProfileManager.h"

namespace game {

void PurchaseConfig::OnStart() {
    LoadPurchaseConfig();
}

void PurchaseConfig::LoadPurchaseConfig() {
    StartRoutine(WaitForPlayerData());
}

platform::Routine PurchaseConfig::WaitForPlayerData() {
    while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    PurchaseInfoConfig =
        ProfileManager::LoadConfigFileRemoteConfig<std::vector<std::shared_ptr<PurchasableItem>>>("PurchaseConfig")
            .value_or(std::vector<std::shared_ptr<PurchasableItem>>{});
    PurchaseConfigLoaded = true;
    co_await platform::NextFrame();
}

std::shared_ptr<PurchasableItem> PurchaseConfig::FindCharacterRow(
    const std::vector<std::shared_ptr<PurchasableItem>>& rows, CharacterTypes hero) {
    for (const auto& row : rows)
        if (row && row->CharacterType == hero) return row;
    return nullptr;
}

}  // namespace game
