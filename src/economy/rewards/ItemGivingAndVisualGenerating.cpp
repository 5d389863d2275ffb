/*
 * Turns a reward record into two independent results: credits in the profile, and icons under a
 * layout parent. Neither half calls the other, so a caller that wants both must ask for both. What
 * an item entry means depends on its definition's type, and both halves look that up for
 * themselves, so a new item type needs a case in each switch. The cell helpers accept an empty
 * cell and do nothing with it, which lets callers chain them unchecked.
 */
#include "economy/rewards/ItemGivingAndVisualGenerating.h"

#include "heroes/items/ItemConfig.h"
#include "platform/animation/Animator.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

// Amounts of zero or less are skipped for coins, gems and tokens. The method does not remember
// what it has paid, so each call pays the whole record again.
void ItemGivingAndVisualGenerating::GiveItemsToPlayer(const RewardWrapper& rewardGroup) {
    if (rewardGroup.GoldAmount > 0) {
        ProfileManager::AddCoins(rewardGroup.GoldAmount, true);
        CurrencyAnimationManager::Play(rewardGroup.GoldAmount, {}, CurrencyType::GOLD);
    }
    if (rewardGroup.GemAmount > 0) {
        ProfileManager::AddGems(rewardGroup.GemAmount, true);
        CurrencyAnimationManager::Play(rewardGroup.GemAmount, {}, CurrencyType::GEM);
    }
    if (rewardGroup.EventTokensAmount > 0) ProfileManager::AddEventTokens(rewardGroup.EventTokensAmount);
    for (const auto& reward : rewardGroup.itemRewards) {
        auto definition = ItemConfig::GetConfigItem(reward.WeaponType);
        // An id without a definition is passed over, and the rest of the record is still paid.
        if (!definition) continue;
        switch (definition->m_Type) {
            case ItemType::UpgradeMaterial:
            case ItemType::FuseMaterial:
            case ItemType::Consumable:
            case ItemType::CharacterToken:
                ProfileManager::AddUpgradeMaterialToInventory(reward.WeaponType, reward.amount, false, "Unkown");
                break;
            case ItemType::Keys: ProfileManager::AddChestKeyToInventory(reward.WeaponType, reward.amount, false); break;
            case ItemType::Equipment:
            case ItemType::TalentToken:
                // Single items take their tier from the reward, and `amount` is not read: an entry
                // with amount 3 still makes one add call.
                ProfileManager::AddWeaponToInventory(definition, false, reward.Tier, "Unknown");
                break;
        }
    }
    // Saved after the loop, so that one write covers the whole record however many items it has.
    if (ProfileManager::PlayerPersistence) ProfileManager::PlayerPersistence->Inventory().Save();
}

// Counts the children already under the parent, whoever put them there. With a limit of 3, a
// parent holding 2 passes and one holding 3 does not. Without a parent, just a limit of 0 passes.
bool ItemGivingAndVisualGenerating::CheckItemLimit(int itemLimit, platform::Ref<platform::Object> layoutParent) {
    return itemLimit == 0 || (layoutParent && layoutParent->ChildCount() < itemLimit);
}

const platform::Template* ItemGivingAndVisualGenerating::DefaultCellTemplate() {
    auto screens = UIManager::Instance();
    return screens ? screens->ItemVisualPrefab : nullptr;
}

platform::Ref<platform::Object> ItemGivingAndVisualGenerating::NewCell(platform::Ref<platform::Object> parent) {
    const platform::Template* cell = DefaultCellTemplate();
    if (!cell || !parent) return {};
    return platform::Instantiate(*cell, parent);
}

void ItemGivingAndVisualGenerating::AnimateCell(platform::Ref<platform::Object> cell, float speed) {
    if (!cell) return;
    auto animator = cell->Get<platform::Animator>();
    // Some cells carry no animator of their own; their icon's is used then, and a cell with
    // neither stays still.
    if (!animator)
        if (auto icon = cell->Get<EquipmentIcon>()) animator = icon->AnimatorEquipment;
    if (!animator) return;
    // Set before the trigger so that the animation starts at this speed. The value stays on the
    // animator afterwards.
    animator->speed = speed;
    animator->SetTrigger("Animate");
}

void ItemGivingAndVisualGenerating::DressItemCell(platform::Ref<platform::Object> cell, const ItemReward& reward) {
    auto icon = cell ? cell->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>{};
    auto definition = ItemConfig::GetConfigItem(reward.WeaponType);
    // Without an icon or a definition the cell is left as its template made it.
    if (!icon || !definition) return;
    switch (definition->m_Type) {
        case ItemType::UpgradeMaterial:
        case ItemType::Keys:
        case ItemType::Consumable:
        case ItemType::CharacterToken: icon->Initialize(reward.WeaponType, reward.amount); break;
        case ItemType::FuseMaterial:
            // Fuse materials take their tier from the definition and ignore the reward's;
            // equipment and talent tokens below do the reverse and pass 0 as the amount.
            icon->InitializeConfigItemTypeWithTier(reward.WeaponType, definition->m_Tier, reward.amount);
            break;
        case ItemType::Equipment:
        case ItemType::TalentToken: icon->InitializeConfigItemTypeWithTier(reward.WeaponType, reward.Tier, 0); break;
    }
}

// The limit is tested per group, not per cell. With a limit of 2 and an empty parent, gold and
// gems fill it and the items are left out; a record of four items alone passes the test at 0
// children and shows all four.
void ItemGivingAndVisualGenerating::CreateItemVisuals(const RewardWrapper& rewardGroup,
                                                      platform::Ref<platform::Object> layoutParent, int itemLimit,
                                                      const platform::Template* cellTemplate) {
    if (!CheckItemLimit(itemLimit, layoutParent)) return;
    // Kept apart from `cellTemplate`, because the event-token cell uses the default even when the
    // caller brings a template.
    const platform::Template* defaultCell = DefaultCellTemplate();
    if (!cellTemplate) cellTemplate = defaultCell;
    auto make = [&](const platform::Template* t) -> platform::Ref<EquipmentIcon> {
        if (!t) return {};
        auto cell = platform::Instantiate(*t, layoutParent);
        return cell->Get<EquipmentIcon>();
    };
    if (rewardGroup.GoldAmount > 0) {
        if (auto icon = make(cellTemplate)) icon->InitializeGold(rewardGroup.GoldAmount);
    }
    // A full parent ends the whole method here, so event tokens and items are left out along with
    // the gems.
    if (!CheckItemLimit(itemLimit, layoutParent)) return;
    if (rewardGroup.GemAmount > 0) {
        if (auto icon = make(cellTemplate)) icon->InitializeGems(rewardGroup.GemAmount);
    }
    if (rewardGroup.EventTokensAmount > 0) {
        if (auto icon = make(defaultCell)) icon->InitializeEventTokens(rewardGroup.EventTokensAmount);
    }
    if (!CheckItemLimit(itemLimit, layoutParent)) return;
    for (const auto& reward : rewardGroup.itemRewards) {
        if (!cellTemplate) break;
        DressItemCell(platform::Instantiate(*cellTemplate, layoutParent), reward);
    }
}

}  // namespace game
