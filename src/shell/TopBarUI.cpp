#include "shell/TopBarUI.h"

#include <cmath>

#include "economy/energy/EnergySystem.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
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
    auto energy = EnergySystem::Instance();
    if (!energy || !energy->initialized()) return std::nullopt;
    const auto elapsed = static_cast<int>((platform::DateTime::Now() - energy->LastEnergyRegain()).TotalSeconds());
    const int remaining = energy->secondsToCharge - elapsed;
    const int minutes = static_cast<int>(std::floor(remaining / 60.0));
    const int seconds = remaining - minutes * 60;
    return platform::Format("{0:00}:{1:00}", minutes, seconds);
}

}  // namespace game
