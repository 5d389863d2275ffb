#include "economy/consumables/ConsumableManager.h"

#include "analytics/AnalyticsManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

std::shared_ptr<PlayerItem> FirstStack(WeaponID id) {
    auto persistence = ProfileManager::PlayerPersistence;
    if (!persistence) return nullptr;
    for (const auto& item : persistence->Inventory().AllItems())
        if (item && item->m_WeaponID == id) return item;
    return nullptr;
}

}  // namespace

void ConsumableManager::UseOneConsumable(WeaponID consumableName) {
    if (consumableName != WeaponID::FreeRespawnPotion && consumableName != WeaponID::HeroFatigueRechargePotion)
        return;  // TODO(#9): None spends the equipped consumable
    auto stack = FirstStack(consumableName);
    if (!stack) return;
    AnalyticsManager::ConsumableUsed(std::string(platform::json::EnumName(consumableName)));
    ProfileManager::SpendMaterialWithoutRewards(stack, 1);
}

int ConsumableManager::AmountOfReviveConsumambles() {
    auto stack = FirstStack(WeaponID::FreeRespawnPotion);
    return stack ? stack->m_Amount : 0;
}

int ConsumableManager::GetAmountOfFatigueConsumambles() {
    auto stack = FirstStack(WeaponID::HeroFatigueRechargePotion);
    return stack ? stack->m_Amount : 0;
}

}  // namespace game
