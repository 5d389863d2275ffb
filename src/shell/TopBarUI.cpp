/*
 * Keeps the two balances current: it subscribes to currency changes at start, writes once when the
 * profile has loaded, and rewrites both texts on each announcement.
 */
#include "shell/TopBarUI.h"

#include "playerdata/ProfileManager.h"

namespace game {

void TopBarUI::OnStart() {
    ProfileManager::OnCurrencyUpdate.Add(this, &TopBarUI::UpdateTopMenu);
    StartRoutine(WriteWhenLoaded());
}

void TopBarUI::OnDisable() {
    DebugMenuCount = 0;
}

void TopBarUI::OnDestroy() {
    // Pairs with the Add in OnStart. Disabling does not unsubscribe, so a hidden bar goes on
    // receiving updates.
    ProfileManager::OnCurrencyUpdate.Remove(this, &TopBarUI::UpdateTopMenu);
    DebugMenuCount = 0;
}

platform::Routine TopBarUI::WriteWhenLoaded() {
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    UpdateTopMenu();
}

void TopBarUI::UpdateTopMenu() {
    if (m_CoinsTxt) m_CoinsTxt->SetValue(std::to_string(ProfileManager::m_Coins()));
    if (m_GemsTxt) m_GemsTxt->SetValue(std::to_string(ProfileManager::m_Gems()));
}

std::optional<std::string> TopBarUI::TimeTillNextEnergy() const {
    // TODO(#9): from EnergySystem's secondsToCharge and LastEnergyRegain once the account energy service exists.
    return std::nullopt;
}

}  // namespace game
