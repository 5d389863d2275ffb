#include "meta/MetaRewards.h"

#include "heroes/items/ItemConfig.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void PayReward(const RewardWrapper& reward) {
    if (reward.GoldAmount > 0) ProfileManager::AddCoins(reward.GoldAmount, false);
    if (reward.GemAmount > 0) ProfileManager::AddGems(reward.GemAmount, false);
    if (reward.EventTokensAmount > 0) ProfileManager::AddEventTokens(reward.EventTokensAmount);
    for (const auto& item : reward.itemRewards) {
        auto definition = ItemConfig::GetConfigItem(item.WeaponType);
        if (!definition) continue;
        if (definition->m_Type == ItemType::UpgradeMaterial || definition->m_Type == ItemType::Keys ||
            definition->m_Type == ItemType::TalentToken || definition->m_Type == ItemType::FuseMaterial)
            ProfileManager::AddUpgradeMaterialToInventory(item.WeaponType, item.amount, true, "Unknown");
        else
            ProfileManager::AddWeaponToInventory(definition, true, item.Tier, "Unknown");
    }
}

void ShowClaimedReward(const RewardWrapper& reward) {
    if (auto ui = UIManager::Instance()) ui->ClaimRewardsScreen(reward);
}

}  // namespace game

namespace game {

void CreateRewardVisuals(platform::Ref<platform::Object> parent, const RewardWrapper& reward) {
    if (!parent) return;
    for (auto child : parent->Children()) platform::Destroy(child);
    if (RewardVisualsBuilder) RewardVisualsBuilder(parent, reward);
}

}  // namespace game
