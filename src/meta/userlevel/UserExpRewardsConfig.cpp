/*
 * Turns stored experience into a level, a level into a reward, and pays that reward. While the
 * table is empty the lookups give level 0, zero experience and empty rewards. The level is
 * computed from experience on each call; the last claimed level is read only to decide how many
 * rows a claim adds up. The walks stop at the first row out of reach, so they depend on ascending
 * rows.
 */
#include "meta/userlevel/UserExpRewardsConfig.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/config/Configuration.h"
#include "heroes/items/ItemConfig.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

void UserExpRewardsConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &UserExpRewardsConfig::ReadTable,
                                                 &UserExpRewardsConfig::UserExpDataConfigLoaded));
}

void UserExpRewardsConfig::ReadTable() {
    auto rows = ProfileManager::LoadConfigFileRemoteConfig<std::vector<UserExpData>>(kKey);
    // Cleared before the check, so a failed read leaves an empty table and not the earlier rows.
    UserExpDataList.clear();
    if (!rows) return;
    for (auto& row : *rows) UserExpDataList.push_back(std::make_shared<UserExpData>(std::move(row)));
}

int UserExpRewardsConfig::GetLevelfromExp() const {
    if (!ProfileManager::PlayerPersistence) return GetLevelfromExp(0);
    return GetLevelfromExp(ProfileManager::PlayerPersistence->UserExp().Value());
}

int UserExpRewardsConfig::GetLevelfromExp(int exp) const {
    int level = 0;
    for (const auto& row : UserExpDataList) {
        // With rows 1, 2 and 3 at 0, 100 and 250, an experience of 120 stops at row 3 and gives
        // level 2. A null row ends the walk too.
        if (!row || exp < row->ExpRequired) break;
        level = row->Level;
    }
    return level;
}

int UserExpRewardsConfig::GetExpForLevel(int level) const {
    int exp = 0;
    for (const auto& row : UserExpDataList) {
        if (!row || row->Level > level) break;
        exp = row->ExpRequired;
    }
    return exp;
}

std::shared_ptr<UserExpData> UserExpRewardsConfig::GetLevelUpData(int level) const {
    for (const auto& row : UserExpDataList)
        if (row && row->Level == level) return row;
    return nullptr;
}

UserLevelUpRewardWrapper UserExpRewardsConfig::GetRewardsForLevel(int level) const {
    const int last =
        ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->UserLevel().GetLastClaimedLevel() : 0;
    // With 3 claimed, level 4 gives row 4 alone and level 5 adds rows 4 and 5. A level already
    // claimed also gives its own row, not an empty reward.
    if (level - last < 2) {
        auto row = GetLevelUpData(level);
        return row ? row->Rewards : UserLevelUpRewardWrapper{};
    }
    UserLevelUpRewardWrapper sum;
    for (int l = last + 1; l <= level; ++l) {
        auto row = GetLevelUpData(l);
        if (!row) continue;
        sum.GoldAmount += row->Rewards.GoldAmount;
        sum.GemAmount += row->Rewards.GemAmount;
        sum.EnergyAmount += row->Rewards.EnergyAmount;
        // Items are appended without merging, so the same id from two levels stays as two entries.
        // The sum's own list exists from its default value.
        if (row->Rewards.itemRewards)
            for (const auto& item : *row->Rewards.itemRewards) sum.itemRewards->push_back(item);
    }
    return sum;
}

void UserExpRewardsConfig::RewardHandler(const UserLevelUpRewardWrapper& rewards) {
    if (rewards.GoldAmount > 0) {
        ProfileManager::AddCoins(rewards.GoldAmount, true);
        CurrencyAnimationManager::Play(rewards.GoldAmount, {}, CurrencyType::GOLD);
    }
    if (rewards.GemAmount > 0) {
        ProfileManager::AddGems(rewards.GemAmount, true);
        CurrencyAnimationManager::Play(rewards.GemAmount, {}, CurrencyType::GEM);
        AnalyticsManager::GemPurchase(static_cast<float>(rewards.GemAmount), "Level UpReward", "Level ", "GEM");
    }
    if (!rewards.itemRewards) return;
    for (const auto& reward : *rewards.itemRewards) {
        auto definition = ItemConfig::GetConfigItem(reward.WeaponType);
        // An id without a definition is passed over and the remaining items are still paid.
        if (!definition) continue;
        // Materials and tokens are added by amount, everything else by tier.
        switch (definition->m_Type) {
            case ItemType::UpgradeMaterial:
            case ItemType::FuseMaterial:
                ProfileManager::AddUpgradeMaterialToInventory(reward.WeaponType, reward.amount, true, "LevelUpReward");
                break;
            case ItemType::TalentToken:
                ProfileManager::AddTalentTokenToInventory(reward.WeaponType, reward.amount, true);
                break;
            default: ProfileManager::AddWeaponToInventory(definition, true, reward.tier, "LevelUpReward"); break;
        }
    }
}

}  // namespace game
