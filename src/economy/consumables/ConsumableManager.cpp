/*
 * Finds potion stacks in the player's profile, reads the boost of the equipped one and spends
 * single potions. Nothing is cached: the equipped items or the inventory are searched again on
 * every call. Both ways of spending end in Spend, which reports the use and then takes one from
 * the stack.
 */
#include "economy/consumables/ConsumableManager.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/screens/EquipmentScreen.h"
#include "levelruns/GameManager.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Stops at the first entry with this id, so the counts below are the amount of that one entry. The
// result is null without a loaded profile or a match, and callers have to test it.
std::shared_ptr<PlayerItem> FirstStack(WeaponID id) {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    for (const auto& item : ProfileManager::PlayerPersistence->Inventory().AllItems())
        if (item && item->m_WeaponID == id) return item;
    return nullptr;
}

void Spend(const std::shared_ptr<PlayerItem>& stack, const std::string& reported) {
    AnalyticsManager::ConsumableUsed(reported);
    ProfileManager::SpendMaterialWithoutRewards(stack, 1);
}

}  // namespace

std::shared_ptr<PlayerItem> ConsumableManager::EquippedConsumable() {
    for (const auto& item : ProfileManager::ActiveItems())
        if (item && item->m_Type == ItemType::Consumable) return item;
    return nullptr;
}

float ConsumableManager::GetConsumableModifier(ItemConsumableType consumableType) const {
    if (auto run = GameManager::Instance(); run && run->CharacterTestLevel) return 0;
    auto equipped = EquippedConsumable();
    if (!equipped) return 0;
    // The kind and strength of a potion come from its item definition, not from the stack; an id
    // without a definition gives no boost.
    auto definition = ItemConfig::GetConfigItem(equipped->m_WeaponID);
    if (!definition || definition->m_ConsumableType != consumableType) return 0;
    return definition->ConsumableModifier;
}

void ConsumableManager::UseOneConsumable(WeaponID consumableName) {
    // These two are used from the inventory and need not be equipped. Without a stack nothing is
    // reported or spent.
    if (consumableName == WeaponID::FreeRespawnPotion || consumableName == WeaponID::HeroFatigueRechargePotion) {
        if (auto stack = FirstStack(consumableName))
            Spend(stack, std::string(platform::json::EnumName(consumableName)));
        return;
    }
    if (consumableName != WeaponID::None) return;
    auto equipped = EquippedConsumable();
    if (!equipped) return;
    // The last potion is taken off the hero while its stack still holds 1, before Spend empties
    // it. The local shared pointer keeps the item alive through both steps.
    if (equipped->m_Amount == 1) {
        if (auto ui = UIManager::Instance(); ui && ui->EquipmentScreen)
            if (auto screen = ui->EquipmentScreen->Get<EquipmentScreen>()) screen->RemoveItemFromEquipped(*equipped);
    }
    Spend(equipped, std::string(platform::json::EnumName(consumableName)));
}

int ConsumableManager::AmountOfReviveConsumambles() const {
    auto stack = FirstStack(WeaponID::FreeRespawnPotion);
    return stack ? stack->m_Amount : 0;
}

int ConsumableManager::GetAmountOfFatigueConsumambles() const {
    auto stack = FirstStack(WeaponID::HeroFatigueRechargePotion);
    return stack ? stack->m_Amount : 0;
}

}  // namespace game
